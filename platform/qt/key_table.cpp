/*
 * Maps between the names a script gives keys, the key codes the game's handlers see, Qt's key
 * values and typed text, all from the one constant table `kKeys`. Every lookup scans that table in
 * order and returns a pointer to its row, which is static and so never dangles; a null result
 * means the key is unknown. `KeyCodeOf` builds on `KeyOf`, and `ShiftMaskOf` turns Qt's modifier
 * flags into the game's shift mask.
 */
#include "platform/qt/key_table.h"

#include <array>

#include "platform/key_codes.h"

namespace platform::qt {
namespace {

using K = KeyRow;

// Letters type their small letter, whatever the shift state: the game's handlers
// see the capital's code.
constexpr std::array kKeys = {
    K{"A", kKeyA + 0, Qt::Key_A, "a"},           K{"B", kKeyA + 1, Qt::Key_B, "b"},
    K{"C", kKeyA + 2, Qt::Key_C, "c"},           K{"D", kKeyA + 3, Qt::Key_D, "d"},
    K{"E", kKeyA + 4, Qt::Key_E, "e"},           K{"F", kKeyA + 5, Qt::Key_F, "f"},
    K{"G", kKeyA + 6, Qt::Key_G, "g"},           K{"H", kKeyA + 7, Qt::Key_H, "h"},
    K{"I", kKeyA + 8, Qt::Key_I, "i"},           K{"J", kKeyA + 9, Qt::Key_J, "j"},
    K{"K", kKeyA + 10, Qt::Key_K, "k"},          K{"L", kKeyA + 11, Qt::Key_L, "l"},
    K{"M", kKeyA + 12, Qt::Key_M, "m"},          K{"N", kKeyA + 13, Qt::Key_N, "n"},
    K{"O", kKeyA + 14, Qt::Key_O, "o"},          K{"P", kKeyA + 15, Qt::Key_P, "p"},
    K{"Q", kKeyA + 16, Qt::Key_Q, "q"},          K{"R", kKeyA + 17, Qt::Key_R, "r"},
    K{"S", kKeyA + 18, Qt::Key_S, "s"},          K{"T", kKeyA + 19, Qt::Key_T, "t"},
    K{"U", kKeyA + 20, Qt::Key_U, "u"},          K{"V", kKeyA + 21, Qt::Key_V, "v"},
    K{"W", kKeyA + 22, Qt::Key_W, "w"},          K{"X", kKeyA + 23, Qt::Key_X, "x"},
    K{"Y", kKeyA + 24, Qt::Key_Y, "y"},          K{"Z", kKeyA + 25, Qt::Key_Z, "z"},
    K{"0", kKey0 + 0, Qt::Key_0, "0"},           K{"1", kKey0 + 1, Qt::Key_1, "1"},
    K{"2", kKey0 + 2, Qt::Key_2, "2"},           K{"3", kKey0 + 3, Qt::Key_3, "3"},
    K{"4", kKey0 + 4, Qt::Key_4, "4"},           K{"5", kKey0 + 5, Qt::Key_5, "5"},
    K{"6", kKey0 + 6, Qt::Key_6, "6"},           K{"7", kKey0 + 7, Qt::Key_7, "7"},
    K{"8", kKey0 + 8, Qt::Key_8, "8"},           K{"9", kKey0 + 9, Qt::Key_9, "9"},
    K{"F1", kKeyF1 + 0, Qt::Key_F1, ""},         K{"F2", kKeyF1 + 1, Qt::Key_F2, ""},
    K{"F3", kKeyF1 + 2, Qt::Key_F3, ""},         K{"F4", kKeyF1 + 3, Qt::Key_F4, ""},
    K{"F5", kKeyF1 + 4, Qt::Key_F5, ""},         K{"F6", kKeyF1 + 5, Qt::Key_F6, ""},
    K{"F7", kKeyF1 + 6, Qt::Key_F7, ""},         K{"F8", kKeyF1 + 7, Qt::Key_F8, ""},
    K{"F9", kKeyF1 + 8, Qt::Key_F9, ""},         K{"F10", kKeyF1 + 9, Qt::Key_F10, ""},
    K{"F11", kKeyF1 + 10, Qt::Key_F11, ""},      K{"F12", kKeyF1 + 11, Qt::Key_F12, ""},
    K{"Space", kKeySpace, Qt::Key_Space, " "},   K{"Esc", kKeyEsc, Qt::Key_Escape, "\x1b"},
    K{"Enter", kKeyEnter, Qt::Key_Return, "\r"}, K{"Tab", kKeyTab, Qt::Key_Tab, "\t"},
    K{"Shift", kKeyShift, Qt::Key_Shift, ""},    K{"Ctrl", kKeyCtrl, Qt::Key_Control, ""},
    K{"Alt", kKeyAlt, Qt::Key_Alt, ""},          K{"Left", kKeyLeft, Qt::Key_Left, ""},
    K{"Right", kKeyRight, Qt::Key_Right, ""},    K{"Up", kKeyUp, Qt::Key_Up, ""},
    K{"Down", kKeyDown, Qt::Key_Down, ""},       K{"", kKeyBackspace, Qt::Key_Backspace, "\b"},
};

}  // namespace

const KeyRow* KeyNamed(std::string_view name) {
    // Needed for more than speed: Backspace's row has an empty name, so without this an empty name
    // would find Backspace.
    if (name.empty()) return nullptr;
    // A letter is named in either case.
    char capital = 0;
    // Only a single small letter is raised, so "a" finds the "A" row; longer names such as "space"
    // must match the table's case exactly.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        capital = static_cast<char>(name[0] - 'a' + 'A');
        // The view now points at the local `capital`, which lives until the function returns, past
        // the loop that reads it.
        name = std::string_view(&capital, 1);
    }
    for (const KeyRow& key : kKeys)
        if (key.name == name) return &key;
    return nullptr;
}

const KeyRow* KeyOf(int qtKey) {
    // The keypad's Enter has its own Qt key but no row, so it is read as Return and yields
    // `kKeyEnter` (13).
    if (qtKey == Qt::Key_Enter) qtKey = Qt::Key_Return;
    for (const KeyRow& key : kKeys)
        if (key.qtKey == qtKey) return &key;
    return nullptr;
}

std::int16_t KeyCodeOf(int qtKey) {
    const KeyRow* key = KeyOf(qtKey);
    // No row has code 0, the smallest being Backspace's 8, so 0 can only mean an unknown key.
    return key ? key->code : std::int16_t{0};
}

std::int16_t ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
    // Each flag adds its own bit, so Shift with Ctrl gives 1 | 2 = 3; any other modifier, such as
    // Meta, adds nothing.
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= kShiftMask;
    if (modifiers & Qt::ControlModifier) mask |= kCtrlMask;
    if (modifiers & Qt::AltModifier) mask |= kAltMask;
    return static_cast<std::int16_t>(mask);
}

}  // namespace platform::qt
