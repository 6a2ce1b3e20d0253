#include "common/core/headless.h"

namespace resmat {

void PrintResults(std::ostream& out, const ResultTexts& results) {
  for (const ResultText& r : results) out << r.key << '\t' << r.text << '\n';
}

}  // namespace resmat
