#pragma once
// The file dialogs (thinwall's "…", "Salvar figura…") wholly in the
// program's language: the dates and sizes of the files as the language
// writes them (Qt writes them in the system's), the types of the files in
// it, and every column wide enough for its texts.
#include <QFileDialog>

namespace resmat {

// Every file dialog the program shows from now on, whichever call opens it.
// Call once the application object exists; calling again does nothing.
void FitFileDialogs();

// What FitFileDialogs does to one dialog as it shows (Qt's own dialog, not
// one of the desktop's).
void FitFileDialog(QFileDialog* dialog);

}  // namespace resmat
