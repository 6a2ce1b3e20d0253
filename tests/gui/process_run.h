#pragma once
// A built program run as a whole process from a test: standard input from a
// file, standard output and error to files, read back. Every run is given a
// Qt platform that does not exist, so a run that made a GUI application would
// abort instead of passing; a run that draws (a report's figures and pages)
// is given `platform`.
#include <string>
#include <vector>

namespace resmat::testing {

struct ProcessRun {
  int status = -1;
  std::string out, err;
  long maxRssKb = 0;
};

std::string ReadFile(const std::string& path);

// Runs `program` (a file name beside the test) with stdin from `inputPath`
// and stdout to `outPath`, read back when asked, under LC_ALL=`locale`.
ProcessRun RunProgramFiles(const std::string& program, const std::vector<std::string>& args,
                           const std::string& inputPath, const std::string& outPath,
                           const std::string& errPath, const std::string& locale = "C",
                           bool readOut = true, const std::string& platform = "no-such-platform");

// The same with `input` as the standard input, in a scratch folder.
ProcessRun RunProgramInput(const std::string& program, const std::vector<std::string>& args,
                           const std::string& input, const std::string& locale = "C",
                           const std::string& platform = "no-such-platform");

}  // namespace resmat::testing
