#include "engine/frame_loop.h"

#include "engine/catching.h"
#include "engine/drop.h"
#include "engine/grace.h"
#include "engine/load_values.h"
#include "engine/names.h"
#include "engine/performance.h"
#include "engine/roster.h"
#include "engine/stage.h"
#include "engine/stage_geometry.h"
#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "platform/yield.h"
#include "sound/sound_ops.h"

namespace engine {
namespace {

// The arms' corners lie on the dither's grid, so an arm sprite's pixels are
// dithered as the stage picture's at the same place.
static_assert(kLeftArmX % platform::kDitherSize == 0 && kRightArmX % platform::kDitherSize == 0 &&
              kArmY % platform::kDitherSize == 0);

void SetLoadValues(StageWindow& form) {
    form.EmptyTosses = true;
    form.ArmsEnabled = true;
    form.VerticalThrows = true;
    form.OptionSpeed = 2;
    form.OptionHeight = 5;
    form.Dropped = false;
    form.Fatigue = false;
    form.Sw = kLoadSw;
    form.HoldingLimit = false;
    form.LeftArmX = kLeftArmX;
    form.LeftArmY = kArmY;
    form.RightArmX = kRightArmX;
    form.RightArmY = kArmY;
    form.LeftHandPosition = 1;
    form.LeftHandDir = 1;
    form.RightHandPosition = 1;
    form.RightHandDir = 1;
    form.Switch = kGravity;
    form.LimitArmed = false;
    form.GraceTicks = kGraceTicks;
    form.DropCount = 0;
    form.LeftHand = 0;
    form.RightHand = 0;
    form.Limbo = kLoadLimbo;
    form.InitXDelta = kStartXDelta;
    form.InitYDelta = kStartYDelta;
    form.NumBalls = 1;
}

// Fatigue: the cross throw keeps its length (the product of the two speeds stays
// the same) while the throws get lower and flatter.
void Tire(StageWindow& form) {
    form.InitXDelta = form.Limbo * form.InitXDelta;
    form.InitYDelta = form.InitYDelta / form.Limbo;
}

// Moves, draws and catches each ball in slot order. The count is taken once: the
// roster cannot change under the pass, since nothing yields inside it.
void BallLoop(StageWindow& form) {
    const std::int16_t count = form.NumBalls;
    for (form.MyCounter = 1; form.MyCounter <= count; ++form.MyCounter) {
        Slot(form.MyCounter)->Draw();
        if (CatchTest(form.MyCounter)) return;  // a drop ended the performance
    }
}

}  // namespace

void Form1_Load() {
    SetUpRun();
    while (Form1().MyCon)
        RunFrame();
}

void SetUpRun() {
    StageWindow& form = Form1();
    ThemeIndex = 1;
    GameType = 0;
    // The music starts before the performance is set up.
    if (!sound::NoSound) sound::PlayLooping(sound::MusicBuffer);
    SetLoadValues(form);
    SpawnBall(1);  // the first ball falls into the left hand: SpawnRight starts false
    form.MyCon = true;
    form.Timer1.SetEnabled(true);
    form.SleepSpeed = kStartSleepSpeed;
    if (!sound::NoSound) sound::PlayOnce(sound::LoseBuffer);
}

void RunFrame() {
    StageWindow& form = Form1();
    form.FrameStart = platform::TimeGetTime();
    form.FrameDeadline = platform::DeadlineAfter(form.FrameStart, form.SleepSpeed);
    ResetStageBuffer();
    if (form.Fatigue) Tire(form);
    BallLoop(form);
    if (form.Fatigue && form.InitYDelta > kExhaustionLine) {
        PerformanceWon = true;
        Drop();
        form.InitYDelta = kStartYDelta;
        form.InitXDelta = kStartXDelta;
    }
    platform::RefreshWindow(names::Form1);
    NotifyFrameShown(FrameKind::Frame, CountLoopFrame());
    platform::ShowWindow(names::Form1);
    platform::DoEvents();
    platform::SetCaption(names::stage::Label2.window, names::stage::Label2.name,
                         GameType == 0 ? "Freestyle Performance" : "5 Ball Performance");
    WaitForDeadline(form.FrameDeadline);
}

}  // namespace engine
