#include "engine/catching.h"

#include "engine/drop.h"
#include "engine/performance.h"

namespace engine {
namespace {

// A ball comes down into `hand`. With the limit armed and the rule on, a hand that
// already holds another ball ends the performance; otherwise the hand takes it.
// A resting ball is caught again every frame, so the hand's index ends on the
// highest slot among the balls lying in it.
bool CatchInto(std::int16_t& hand, std::int16_t k) {
    StageWindow& form = Form1();
    if (form.LimitArmed && hand != k && hand != 0 && form.HoldingLimit) {
        Drop();
        return true;
    }
    hand = k;
    return false;
}

}  // namespace

bool CatchTest(std::int16_t k) {
    StageWindow& form = Form1();
    Ball& ball = *Slot(k);
    if (!(ball.Y > kCatchLine)) return false;
    ball.XDelta = 0;
    ball.YDelta = 0;
    ball.Y = kCatchLine;
    return CatchInto(ball.X < kHandDivide ? form.LeftHand : form.RightHand, k);
}

}  // namespace engine
