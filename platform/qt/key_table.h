// Every key the game knows, one row each: the name a script gives it, the key code
// the game's handlers see, the window system's key, and the text it types. The
// script's reader, the input lines, the windows' key handlers, the recorder of a
// player's keys and the tests all read this one table.
#pragma once

#include <Qt>

#include <cstdint>
#include <string_view>

namespace platform::qt {

struct KeyRow {
    std::string_view name;  // in a script: "Z", "7", "Space", "F5"; empty for a key
                            // that scripts cannot name (Backspace)
    std::int16_t code;      // key_codes.h
    int qtKey;
    std::string_view text;  // what it types; empty for Shift, the arrows, F1 ...
};

// The row of a script's key name (a letter in either case); null for a name that
// is no key's.
const KeyRow* KeyNamed(std::string_view name);
// The row of a window system's key; null for a key the game does not know. The
// keypad's Enter is Enter.
const KeyRow* KeyOf(int qtKey);
// The key code of a window system's key; 0 for a key the game does not know.
std::int16_t KeyCodeOf(int qtKey);
// The shift mask that comes with a key: 1 for Shift, 2 for Ctrl, 4 for Alt.
std::int16_t ShiftMaskOf(Qt::KeyboardModifiers modifiers);

}  // namespace platform::qt
