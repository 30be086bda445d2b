#include "engine/roster.h"

#include "engine/names.h"
#include "engine/performance.h"
#include "engine/stage.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace engine {
namespace {

// The player may change the roster only in freestyle, after the opening feed,
// and not while the balls are falling out.
bool RosterLocked(const StageWindow& form) {
    return GameType != 0 || form.Timer1.Enabled() || form.Dropped;
}

void FeedTick(platform::Timer& timer, int limit) {
    StageWindow& form = Form1();
    if (form.NumBalls >= limit) {
        timer.SetEnabled(false);
        return;
    }
    ++form.NumBalls;
    form.SpawnRight = !form.SpawnRight;
    SpawnBall(form.NumBalls);
}

}  // namespace

Ball& SpawnBall(std::int16_t slot) {
    Ball& ball = NewBall(slot);
    ball.X = Form1().SpawnRight ? kRightEntryX : kLeftEntryX;
    ball.Y = kEntryY;
    ball.YDelta = 0;
    ball.XDelta = 0;
    return ball;
}

void AddBall() {
    StageWindow& form = Form1();
    if (RosterLocked(form)) return;
    // The table holds ten balls: an eleventh is refused like any other refusal.
    if (form.NumBalls >= kMaxBalls) return;
    ++form.NumBalls;
    form.SpawnRight = !form.SpawnRight;
    // The second ball comes in opposite the first when that one rests in the left
    // hand, and on the left otherwise.
    if (form.NumBalls == 2) form.SpawnRight = form.LeftHand != 0;
    SpawnBall(form.NumBalls).Draw();
    platform::FocusWindow(names::Form1);
}

void RemoveBall() {
    StageWindow& form = Form1();
    if (RosterLocked(form)) return;
    if (form.NumBalls < 2) {
        platform::MsgBox("Jonglara requires that at least 1 ball be used.",
                         "Jonglara:", platform::MsgBoxButtons::OK,
                         platform::MsgBoxIcon::Information);
        return;
    }
    Slot(form.NumBalls).reset();
    --form.NumBalls;
    // Both hands let go; the balls still lying in them are caught again next pass.
    form.LeftHand = 0;
    form.RightHand = 0;
    EraseStage();
    platform::FocusWindow(names::Form1);
}

void OpeningFeedTick() {
    FeedTick(Form1().Timer1, kOpeningFeedLimit);
}

void FiveBallFeedTick() {
    FeedTick(Form1().Timer5, kFiveBallFeedLimit);
}

}  // namespace engine
