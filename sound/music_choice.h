// The music and the sound switch as the options dialog's OK leaves them.
#pragma once

#include <string>

namespace sound {

// First the music, as the sound stood before this OK: unless the game is silent,
// the theme named exactly `chosen` is loaded (a name that matches none loads
// nothing and the music goes on), the music loops, and `chosen` becomes the name
// shown. Then the switch: on, the music loops and the game sounds; off, the music
// stops and every cue is silent.
void ApplyMusicChoice(const std::string& chosen, bool soundOn);

}  // namespace sound
