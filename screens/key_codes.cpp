/*
 * Converts key codes into the game's virtual-key codes and modifier flags into its shift mask. Any
 * key outside the handled ranges and names maps to 0.
 */
#include "screens/key_codes.h"

#include "engine/key_codes.h"

namespace screens {

std::int16_t VirtualKeyCode(int qtKey) {
    using namespace engine;
    // Each range relies on both code sets being contiguous: Qt::Key_C is Key_A plus 2, so it maps
    // to kKeyA plus 2. Keys past F12 fall through to 0.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::int16_t>(kKeyA + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::int16_t>(kKey0 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<std::int16_t>(kKeyF1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_Escape:
            return kKeyEsc;
        case Qt::Key_Return:
        // Return and keypad Enter both give kKeyEnter, so a handler cannot tell them apart.
        case Qt::Key_Enter:
            return kKeyEnter;
        case Qt::Key_Tab:
            return kKeyTab;
        case Qt::Key_Backspace:
            return kKeyBackspace;
        case Qt::Key_Shift:
            return kKeyShift;
        case Qt::Key_Control:
            return kKeyCtrl;
        case Qt::Key_Alt:
            return kKeyAlt;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        default:
            return 0;
    }
}

std::int16_t ShiftMask(Qt::KeyboardModifiers modifiers) {
    // Each modifier sets its own bit, so Shift with Ctrl held gives 1 | 2 = 3.
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= engine::kShiftMask;
    if (modifiers & Qt::ControlModifier) mask |= engine::kCtrlMask;
    if (modifiers & Qt::AltModifier) mask |= engine::kAltMask;
    return static_cast<std::int16_t>(mask);
}

}  // namespace screens
