// The sound cues' operations. None of them tests NoSound: the cue sites do.
#pragma once

#include <cstdint>
#include <string_view>

#include "sound/sound_state.h"

namespace sound {

// Loads a whole sound file (AppPath followed by `file`) into a new buffer and puts
// it into `target`, which releases the buffer it held: a buffer reloaded from the
// same file starts again from its beginning. On failure `target` keeps what it
// held and false comes back.
bool LoadSound(std::string_view file, Buffer& target);

// Loads the music of theme `index` (1 to 4) into MusicBuffer and makes it the
// current theme. It does not start playing.
bool LoadTheme(std::int16_t index);

// Plays once from the beginning; a cue still sounding starts over.
void PlayOnce(const Buffer& buffer);
// Loops until stopped; music that is looping already goes on where it is.
void PlayLooping(const Buffer& buffer);
void StopSound(const Buffer& buffer);

}  // namespace sound
