// The sound device and its buffers, each holding one whole WAV file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SoundBuffer {
  public:
    virtual ~SoundBuffer() = default;  // releasing a buffer silences it
    // Starts the sound without blocking: once to the end, or looping until stopped.
    // A finished one-shot buffer played again starts from its beginning.
    virtual bool Play(bool looping) = 0;
    virtual bool Stop() = 0;
};

class SoundDevice {
  public:
    virtual ~SoundDevice() = default;
    // Loads a whole WAV file into a new buffer; `name` is the game's name for the
    // buffer. Returns null when the file is missing or unreadable.
    virtual std::unique_ptr<SoundBuffer> CreateBufferFromFile(std::string_view name,
                                                              const std::string& path) = 0;
};

// Where sound devices come from: chosen for the run on its own, apart from the
// window system (the desktop's SDL2_mixer, the runner's scripted outcomes, or
// either wrapped by what records, replays or traces the run).
class SoundSystem {
  public:
    virtual ~SoundSystem() = default;
    // The default sound device; null when there is none.
    virtual std::unique_ptr<SoundDevice> Open() = 0;
};

// Installs the run's sound system (null: the run has no sound).
void InstallSoundSystem(SoundSystem* system);

// Opens the default sound device; null when there is none.
std::unique_ptr<SoundDevice> OpenSoundDevice();

}  // namespace platform
