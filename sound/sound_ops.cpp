/*
 * Loads files into named device buffers, switches the theme, and plays or stops buffers; each of
 * these is a no-op on an empty buffer.
 */
#include "sound/sound_ops.h"

#include <string>

#include "sound/themes.h"

namespace sound {

bool LoadSound(std::string_view file, Buffer& target) {
    if (!SoundDevice) return false;
    Buffer loaded =
        SoundDevice->CreateBufferFromFile(BufferName(target), AppPath + std::string(file));
    if (!loaded) return false;
    target = std::move(loaded);
    return true;
}

bool LoadTheme(std::int16_t index) {
    const Theme* theme = ThemeByIndex(index);
    if (!theme || !LoadSound(theme->file, MusicBuffer)) return false;
    // ThemeIndex changes only after a successful load, so an unknown index or a bad file leaves it
    // as it was.
    ThemeIndex = index;
    return true;
}

void PlayOnce(const Buffer& buffer) {
    if (buffer) buffer->Play(false);
}

void PlayLooping(const Buffer& buffer) {
    if (buffer) buffer->Play(true);
}

void StopSound(const Buffer& buffer) {
    if (buffer) buffer->Stop();
}

}  // namespace sound
