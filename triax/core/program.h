#pragma once

namespace triax {

// The two programs share every window and differ in their calculation.
enum class Program { Stress, Strain };

}  // namespace triax
