#include "engine/drop.h"

#include "engine/load_values.h"
#include "engine/names.h"
#include "engine/pacing.h"
#include "engine/performance.h"
#include "engine/roster.h"
#include "engine/single.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "platform/yield.h"
#include "sound/sound_ops.h"

namespace engine {
namespace {

// One frame of the fall-out, paced like the frame loop. No catch, no limit, no
// fatigue: the balls go on along their arcs and drop through the hands. Returns
// whether some ball was still on the stage at the start of the frame.
bool FallOutFrame(StageWindow& form, int number) {
    form.FrameStart = platform::TimeGetTime();
    form.FrameDeadline = platform::DeadlineAfter(form.FrameStart, form.SleepSpeed);
    bool stillOnStage = false;
    // The count is read again each frame: a feed tick meanwhile joins the fall.
    const std::int16_t count = form.NumBalls;
    for (std::int16_t i = 1; i <= count; ++i) {
        Ball& ball = *Slot(i);
        StoreSingle(ball.Y, ball.Y + kFallOutNudge);
        if (ball.Y < kFallOutLine) stillOnStage = true;
        ball.Draw();
    }
    PresentArms();
    platform::RefreshWindow(names::Form1);
    NotifyFrameShown(FrameKind::Drop, number);
    // Reset after the frame rather than before it: the first fall-out frame draws
    // over whatever the buffer held when the drop began.
    ResetStageBuffer();
    platform::DoEvents();
    WaitForDeadline(form.FrameDeadline);
    return stillOnStage;
}

void ReleaseBalls(StageWindow& form) {
    for (std::int16_t i = 1; i <= form.NumBalls; ++i)
        Slot(i).reset();
    form.NumBalls = 0;
    form.LeftHand = 0;
    form.RightHand = 0;
}

// A five-ball performance that fatigue ended is won; everything else is lost,
// and a loss sets the throws and the fatigue rate back. A cue that cannot play
// is passed over: the result is still given.
void GiveResult(StageWindow& form) {
    if (GameType == 1 && PerformanceWon) {
        if (!sound::NoSound) sound::PlayOnce(sound::CWinBuffer);
        platform::ShowWindow(names::frmWin, true);
        return;
    }
    if (!sound::NoSound) sound::PlayOnce(sound::LoseBuffer);
    PerformanceWon = false;
    form.Limbo = kLossLimbo;
    form.InitXDelta = kStartXDelta;
    form.InitYDelta = kStartYDelta;
    platform::ShowWindow(names::frmOver, true);
}

}  // namespace

void Drop() {
    StageWindow& form = Form1();
    form.Dropped = true;
    int frame = 0;
    while (FallOutFrame(form, ++frame)) {
    }
    ReleaseBalls(form);
    GiveResult(form);
    PerformanceWon = false;
    form.Dropped = false;
    if (GameType == 1) form.Timer5.SetEnabled(true);
    AddBall();
}

}  // namespace engine
