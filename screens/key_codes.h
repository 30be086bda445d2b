// Qt's keys as the game's handlers see them: virtual-key codes and a shift mask.
#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace screens {

// Letters report their capital's code whatever the shift or caps-lock state.
std::int16_t VirtualKeyCode(int qtKey);
// 1 for Shift, 2 for Ctrl, 4 for Alt.
std::int16_t ShiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace screens
