// The desktop's sound system: the default device of SDL2_mixer, on SDL's audio
// subsystem alone. SDL's audio start and the device's opening take a while
// (longer still where no device answers), so the program may start them ahead,
// on a thread of their own beside the window system's start-up; the game's sound
// start then takes the outcome when it asks for the device.
#pragma once

#include <string>
#include <vector>

#include "platform/sound_device.h"

namespace platform::desktop {

class SdlSounds : public SoundSystem {
  public:
    // The device opened ahead if it was, else opened now; null, with a line on
    // standard error, when no device opens.
    std::unique_ptr<SoundDevice> Open() override;
};

// Starts opening the default sound device now, on a thread of its own, at the
// rate and channels of the WAV file `formatFile` (the game's files then load
// as they are, without conversion; 44100 Hz stereo when the file cannot be
// read). Once it is open, the thread reads `readAhead` too, the files the
// device will load first; a file loaded later takes the bytes read ahead if it
// is still the same file, and one loaded while it is still to come takes them
// when it first plays. The next SdlSounds::Open takes what came of the opening
// without waiting for the reading. Call at most once, before any device is opened.
void StartOpeningSoundDevice(std::string formatFile, std::vector<std::string> readAhead = {});

}  // namespace platform::desktop
