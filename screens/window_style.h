// What the game's windows have in common: their names' text for Qt, and the
// fixed-dialog frame of the stage window and the options dialog.
#pragma once

#include <QString>
#include <QWidget>

#include <string_view>

namespace screens {

QString Text(std::string_view text);

// A fixed-size window with a title and a close box, no minimise or maximise
// button, at its layout's size, with its layout's title.
void StyleFixedDialog(QWidget* window, std::string_view name);

}  // namespace screens
