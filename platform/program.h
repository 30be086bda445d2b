// What the game knows of its own program: its folder, its command line, its end.
#pragma once

#include <string>

namespace platform {

// The folder that holds the program's file, without a trailing separator.
std::string AppPath();

// Everything after the program's name on the command line, as one string.
std::string CommandLine();

// Ends the program at once: no further handler runs.
[[noreturn]] void EndProgram();

}  // namespace platform
