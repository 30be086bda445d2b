// jonglara: the game on the desktop, with its own options (see program_options.h).
#pragma once

#include <functional>

#include <QApplication>

namespace app {

// Runs the program; returns its exit status when it cannot start (1 without a
// display, 2 for a bad option or recording), else ends the process itself.
// `started`, if given, runs once the application exists, before the game starts.
int RunDesktop(int argc, char** argv, const std::function<void(QApplication&)>& started = {});

}  // namespace app
