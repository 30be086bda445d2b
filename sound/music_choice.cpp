/*
 * Applies the options dialog's music choice, then its sound switch, to the shared sound state.
 */
#include "sound/music_choice.h"

#include "sound/sound_ops.h"
#include "sound/themes.h"

namespace sound {

void ApplyMusicChoice(const std::string& chosen, bool soundOn) {
    if (!NoSound) {
        if (const Theme* theme = ThemeByName(chosen)) LoadTheme(theme->index);
        PlayLooping(MusicBuffer);
        MusicName = chosen;
    }
    // This runs after the music step, so switching sound on from silence loops MusicBuffer as it
    // stood.
    if (soundOn) {
        PlayLooping(MusicBuffer);
        NoSound = false;
    } else {
        StopSound(MusicBuffer);
        NoSound = true;
    }
}

}  // namespace sound
