// Qt ends the process with abort() on a fatal message, as its platform layer sends
// when the window system goes away while Qt connects to it. The game says what
// went wrong in one line and ends with status 1 instead.
#pragma once

namespace app {

// From here until PlatformStarted(): a fatal message from Qt ends the game with
// one line and status 1, and what Qt's platform layer says is held back, its first
// note becoming that line's reason. Later, a fatal message of the platform layer
// (a category "qt.qpa...") still ends the game so.
void GuardPlatformStart();

// Qt's platform has started: the notes held back are said as usual.
void PlatformStarted();

}  // namespace app
