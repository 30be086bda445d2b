// The desktop's sound device: SDL2_mixer, each buffer one whole WAV file.
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/desktop/desktop_backend.h"

namespace platform::desktop {
namespace {

class MixerBuffer : public SoundBuffer {
  public:
    explicit MixerBuffer(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~MixerBuffer() override {
        Stop();
        Mix_FreeChunk(chunk_);
    }
    bool Play(bool looping) override {
        if (Sounding()) return true;  // a playing buffer goes on where it is
        channel_ = Mix_PlayChannel(-1, chunk_, looping ? -1 : 0);
        return channel_ >= 0;
    }
    bool Stop() override {
        if (Sounding()) Mix_HaltChannel(channel_);
        channel_ = -1;
        return true;
    }

  private:
    bool Sounding() const {
        return channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_;
    }
    Mix_Chunk* chunk_;
    int channel_ = -1;
};

class MixerDevice : public SoundDevice {
  public:
    ~MixerDevice() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::unique_ptr<SoundBuffer> CreateBufferFromFile(std::string_view /*name*/,
                                                      const std::string& path) override {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return nullptr;
        return std::make_unique<MixerBuffer>(chunk);
    }
};

}  // namespace

std::unique_ptr<SoundDevice> DesktopBackend::OpenSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::make_unique<MixerDevice>();
}

}  // namespace platform::desktop
