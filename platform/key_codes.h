// The key codes the game's handlers see: the window system's virtual-key codes,
// where a letter or a digit is its capital's character code whatever the shift
// state. qt/key_table.h says which key of the window system each one is.
#pragma once

#include <cstdint>

namespace platform {

constexpr std::int16_t kKeyBackspace = 8;
constexpr std::int16_t kKeyTab = 9;
constexpr std::int16_t kKeyEnter = 13;
constexpr std::int16_t kKeyShift = 16;
constexpr std::int16_t kKeyCtrl = 17;
constexpr std::int16_t kKeyAlt = 18;
constexpr std::int16_t kKeyEsc = 27;
constexpr std::int16_t kKeySpace = 32;
constexpr std::int16_t kKeyLeft = 37;
constexpr std::int16_t kKeyUp = 38;
constexpr std::int16_t kKeyRight = 39;
constexpr std::int16_t kKeyDown = 40;
constexpr std::int16_t kKey0 = 48;    // to kKey0 + 9
constexpr std::int16_t kKeyA = 65;    // to kKeyA + 25; A: left hand, straight up
constexpr std::int16_t kKeyK = 75;    // right hand, straight up
constexpr std::int16_t kKeyM = 77;    // right hand, across
constexpr std::int16_t kKeyZ = 90;    // left hand, across
constexpr std::int16_t kKeyF1 = 112;  // to kKeyF1 + 11

// The shift mask that comes with a key.
constexpr std::int16_t kShiftMask = 1;
constexpr std::int16_t kCtrlMask = 2;
constexpr std::int16_t kAltMask = 4;

}  // namespace platform
