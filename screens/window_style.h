// What the game's windows have in common: their names' text for Qt, and the
// fixed-dialog frame of the stage window and the options dialog.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>

namespace screens {

QString Text(std::string_view text);

// The font `make` gives at `points`, or at the largest size below it, in steps of
// a quarter point down to 6, at which `fits` holds: a caption stays whole in its
// control.
QFont FittedFont(double points, const std::function<QFont(double)>& make,
                 const std::function<bool(const QFontMetrics&)>& fits);

enum class FrameRole { Dialog, MainWindow };

// A fixed-size window with a title and a close box, no minimise or maximise
// button, at its layout's size, with its layout's title; the main window is the
// one the task bar shows.
void StyleFixedDialog(QWidget* window, std::string_view name, FrameRole role = FrameRole::Dialog);

}  // namespace screens
