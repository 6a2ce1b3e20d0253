// Any bytes as a section data file given to the command line: results, a
// fault message or a refused file, never a crash.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/core/numbers.h"
#include "thinwall/core/headless_calc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  resmat::SetDecimalSeparator('.');
  static const std::string path = "/tmp/resmat_fuzz_section_" + std::to_string(getpid()) + ".txt";
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::ostringstream out, err;
  thinwall::RunCalc({"--calc", path}, out, err);
  return 0;
}
