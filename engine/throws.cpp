#include "engine/throws.h"

#include "engine/drop.h"
#include "engine/names.h"
#include "engine/performance.h"
#include "engine/roster.h"
#include "platform/window.h"

namespace engine {
namespace {

bool IsLeftKey(std::int16_t key) {
    return key == platform::kKeyZ || key == platform::kKeyA;
}
bool IsRightKey(std::int16_t key) {
    return key == platform::kKeyM || key == platform::kKeyK;
}

// The ball in `hand` leaves it from the throw point; it keeps its height.
void Throw(std::int16_t& hand, float xDelta, float x) {
    Ball& ball = *Slot(hand);
    ball.XDelta = xDelta;
    ball.YDelta = Form1().InitYDelta;
    ball.X = x;
    hand = 0;
}

// One step of an arm: up through the frames 1, 2, 3, then back down to 1, where it
// rests (each tick takes it to 0 and back to 1) until a key turns it up again.
void SwingArm(std::int16_t& position, std::int16_t& dir) {
    position = static_cast<std::int16_t>(position + dir);
    if (position > 3) {
        position = 2;
        dir = static_cast<std::int16_t>(-dir);
    }
    if (position < 1) position = 1;
}

}  // namespace

void Form1_KeyDown(std::int16_t keyCode, std::int16_t /*shift*/) {
    StageWindow& form = Form1();
    if (keyCode == platform::kKeyEsc) {
        platform::ShowWindow(names::frmPaused, true);
        return;
    }
    if (keyCode == platform::kKeySpace) AddBall();
    if (form.ArmsEnabled) {
        if (IsLeftKey(keyCode)) form.LeftHandDir = 1;
        if (IsRightKey(keyCode)) form.RightHandDir = 1;
    }
    if (form.Dropped) return;
    // An empty hand made to throw breaks the rule, A and K included even when
    // vertical throws are off.
    if (!form.EmptyTosses && ((IsLeftKey(keyCode) && form.LeftHand == 0) ||
                              (IsRightKey(keyCode) && form.RightHand == 0))) {
        Drop();
        return;
    }
    if (keyCode == platform::kKeyZ && form.LeftHand != 0)
        Throw(form.LeftHand, -form.InitXDelta, kLeftThrowX);
    if (keyCode == platform::kKeyM && form.RightHand != 0)
        Throw(form.RightHand, form.InitXDelta, kRightThrowX);
    if (!form.VerticalThrows) return;
    if (keyCode == platform::kKeyA && form.LeftHand != 0) Throw(form.LeftHand, 0, kLeftThrowX);
    if (keyCode == platform::kKeyK && form.RightHand != 0) Throw(form.RightHand, 0, kRightThrowX);
}

void LeftArmTick() {
    StageWindow& form = Form1();
    SwingArm(form.LeftHandPosition, form.LeftHandDir);
}

void RightArmTick() {
    StageWindow& form = Form1();
    SwingArm(form.RightHandPosition, form.RightHandDir);
}

}  // namespace engine
