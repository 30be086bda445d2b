#include "engine/five_ball.h"

#include "engine/option_values.h"
#include "engine/performance.h"
#include "engine/stage.h"

namespace engine {

void StartFiveBall() {
    StageWindow& form = Form1();
    PerformanceWon = false;
    // The throws and fatigue of toss height 5 and fatigue rate 2.
    form.Limbo = FatigueRateLimbo(2);
    form.InitXDelta = TossHeightSpeeds(5).xDelta;
    form.InitYDelta = TossHeightSpeeds(5).yDelta;
    form.Fatigue = true;
    form.HoldingLimit = true;
    form.EmptyTosses = false;
    form.VerticalThrows = true;
    for (int i = form.NumBalls; i >= 2; --i)
        Slot(i).reset();
    // Ball 1 stays. Between a drop and the feed's next tick no ball is in play,
    // and then there is none to keep: the feed brings all five.
    form.NumBalls = Balls[1] ? 1 : 0;
    form.LeftHand = 0;
    form.RightHand = 0;
    EraseStage();
    form.Timer5.SetEnabled(true);
}

}  // namespace engine
