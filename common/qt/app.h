#pragma once
#include <QWidget>
#include <functional>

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
// The application object a command line that draws once its work is done
// needs (fonts, the painter): made by the maker the program's entry gives,
// the first time it is asked for, so that a command line refused before it
// draws starts no window system. Nothing when there is no maker or the
// object exists.
void NeedApplication();
void SetApplicationMaker(std::function<void()> make);
// The start-up measurement: with RESMAT_FIRST_PAINT_EXIT set in the
// environment, the program quits as soon as `window` has painted once.
void QuitAfterFirstPaintIfAsked(QWidget* window);

}  // namespace resmat
