#pragma once
#include <string>

// Seconds from starting a program (offscreen) to its first painted window.
// Registered benchmarks call it for each program that was built.
double SecondsToFirstPaint(const std::string& program);
