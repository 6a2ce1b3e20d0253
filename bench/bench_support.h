#pragma once
#include <string>
#include <vector>

// Seconds from starting a program (offscreen) to its first painted window.
double SecondsToFirstPaint(const std::string& program);

// Painting text needs a GUI application; the first figure benchmark that paints
// makes one on the offscreen platform, for the rest of the run.
void EnsureGuiApplication();

// Seconds a whole process takes, from its start to its exit: `argv[0]` is a
// path, the standard input comes from `inputPath`, the output goes to
// `outputPath`, messages are dropped. Throws unless it exits with 0.
double SecondsToRun(const std::vector<std::string>& argv, const std::string& inputPath,
                    const std::string& outputPath);
