// How the program starts, the same for the desktop and the sim.
#pragma once

namespace screens {

// Defines the game's windows with the window system.
void DefineWindows();

// Runs the program from its first handler; returns when the program has ended
// by itself.
void StartProgram();

}  // namespace screens
