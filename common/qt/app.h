#pragma once
#include <QWidget>

#include "common/core/language.h"

namespace resmat {

// The language of every text: the catalogue's (see common/core/language.h)
// and, once the application object exists, the windows' translation. Call it
// again after creating the application.
void UseLanguage(Language language);

// The decimal separator of the user's number settings, for input and output.
void UseSystemDecimalSeparator();
// A run without windows that still draws uses the offscreen platform; call
// before the application object exists.
void UseOffscreenPlatform();
// The start-up measurement: with RESMAT_FIRST_PAINT_EXIT set in the
// environment, the program quits as soon as `window` has painted once.
void QuitAfterFirstPaintIfAsked(QWidget* window);

}  // namespace resmat
