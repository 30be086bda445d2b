/*
 * Holds the program-wide sound state: the flags, the music name, the app path, the current theme,
 * and the device with its eight buffers. BufferName maps a buffer's address to the fixed name
 * LoadSound hands the device. ResetSoundState returns all of it to its startup values.
 */
#include "sound/sound_state.h"

namespace sound {

bool SoundAvailable = false;
bool NoSound = false;
std::string MusicName;
std::string AppPath;
std::int16_t ThemeIndex = 0;

std::unique_ptr<platform::SoundDevice> SoundDevice;
Buffer IntroBuffer;
Buffer MusicBuffer;
Buffer Theme2Buffer;
Buffer Theme3Buffer;
Buffer Theme4Buffer;
Buffer LoseBuffer;
Buffer CIntroBuffer;
Buffer CWinBuffer;

std::string_view BufferName(const Buffer& buffer) {
    struct Named {
        const Buffer* buffer;
        std::string_view name;
    };
    const Named names[] = {
        {&IntroBuffer, "IntroBuffer"},   {&MusicBuffer, "MusicBuffer"},
        {&Theme2Buffer, "Theme2Buffer"}, {&Theme3Buffer, "Theme3Buffer"},
        {&Theme4Buffer, "Theme4Buffer"}, {&LoseBuffer, "LoseBuffer"},
        {&CIntroBuffer, "CIntroBuffer"}, {&CWinBuffer, "CWinBuffer"},
    };
    // Matching is by address, so only these eight globals have names, and any other buffer gets an
    // empty view.
    for (const Named& entry : names)
        if (entry.buffer == &buffer) return entry.name;
    return {};
}

void ResetSoundState() {
    // Buffers go before the device that made them.
    for (Buffer* buffer : {&IntroBuffer, &MusicBuffer, &Theme2Buffer, &Theme3Buffer, &Theme4Buffer,
                           &LoseBuffer, &CIntroBuffer, &CWinBuffer})
        buffer->reset();
    SoundDevice.reset();
    SoundAvailable = false;
    NoSound = false;
    MusicName.clear();
    AppPath.clear();
    ThemeIndex = 0;
}

}  // namespace sound
