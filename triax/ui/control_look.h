#pragma once
// The font and colours of a control, as the windows' layouts give them.
#include <optional>

#include "common/qt/form.h"

namespace triax {

// The background stays the parent's unless given.
inline resmat::Look LookOf(int points, bool bold, resmat::Color text = resmat::colors::WindowText,
                           std::optional<resmat::Color> background = std::nullopt) {
  return resmat::Look{points, bold, text, background};
}

}  // namespace triax
