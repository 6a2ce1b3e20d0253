#pragma once
#include <string>

// Seconds from starting a program (offscreen) to its first painted window.
double SecondsToFirstPaint(const std::string& program);

// Painting text needs a GUI application; the first figure benchmark that paints
// makes one on the offscreen platform, for the rest of the run.
void EnsureGuiApplication();
