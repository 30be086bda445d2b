// The desktop's sound system: the default device of SDL2_mixer, on SDL's audio
// subsystem alone.
#pragma once

#include "platform/sound_device.h"

namespace platform::desktop {

class SdlSounds : public SoundSystem {
  public:
    // Null, with a line on standard error, when no device opens.
    std::unique_ptr<SoundDevice> Open() override;
};

}  // namespace platform::desktop
