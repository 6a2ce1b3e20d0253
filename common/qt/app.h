#pragma once
#include <QWidget>

namespace resmat {

// The decimal separator of the user's number settings, for input and output.
void UseSystemDecimalSeparator();
// A run without windows that still draws uses the offscreen platform; call
// before the application object exists.
void UseOffscreenPlatform();
// The start-up measurement: with RESMAT_FIRST_PAINT_EXIT set in the
// environment, the program quits as soon as `window` has painted once.
void QuitAfterFirstPaintIfAsked(QWidget* window);

}  // namespace resmat
