// The desktop's sound device, opened ahead: SDL's audio start and the device's
// opening take a while (longer still where no device answers), so the program
// starts them on a thread of their own beside the window system's start-up, and
// the game's sound start takes the outcome when it asks for the device.
#pragma once

#include <string>

namespace platform::desktop {

// Starts opening the default sound device now, on a thread of its own, at the
// rate and channels of the WAV file `formatFile` (the game's files then load
// as they are, without conversion; 44100 Hz stereo when the file cannot be
// read). The next OpenSoundDevice of a desktop backend takes what came of it.
// Call at most once, before any sound device is opened.
void StartOpeningSoundDevice(std::string formatFile);

}  // namespace platform::desktop
