// The state of a running performance: the stage window's variables, the
// program-wide ones, and the ball table. Plain data, read and written by name from
// every part of the game; one thread, so no locks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/ball.h"
#include "engine/stage_pictures.h"
#include "platform/image_list.h"
#include "platform/surface.h"
#include "platform/timer.h"
#include "sound/sound_state.h"

namespace engine {

// The stage window's client area.
constexpr int kStageWindowWidth = 678;
constexpr int kStageWindowHeight = 450;

struct StageWindow {
    explicit StageWindow(const StagePictures& pictures);

    // Public variables, in their declared order. They start at zero (false) when
    // the window is created; its load handler then sets them.
    bool MyCon = false;                         // the frame loop runs while it is true
    std::int16_t SleepSpeed = 0;                // frame period, ms
    float OptionSpeed = 0;                      // last accepted speed setting; nothing reads it
    float OptionHeight = 0;                     // last accepted toss height, 1 to 5
    bool Dropped = false;                       // a drop sequence is running
    bool Fatigue = false;                       // throws weaken every frame until exhaustion
    bool ArmsEnabled = false;                   // throw keys swing the arms
    bool VerticalThrows = false;                // A and K throw
    bool EmptyTosses = false;                   // a throw from an empty hand is tolerated
    bool HoldingLimit = false;                  // a hand may hold one ball only
    std::int16_t LeftArmX = 0, LeftArmY = 0;    // top-left of the left arm sprite
    std::int16_t RightArmX = 0, RightArmY = 0;  // top-left of the right arm sprite
    std::int16_t LeftHandDir = 0;               // left arm animation direction, +1 or -1
    std::int16_t LeftHandPosition = 0;          // left arm frame, 1 to 3
    std::int16_t RightHandDir = 0;
    std::int16_t RightHandPosition = 0;
    std::int16_t MyCounter = 0;  // the ball the frame loop is handling
    std::int16_t NumBalls = 0;   // balls in play, slots 1 to NumBalls
    float Switch = 0;            // subtracted from YDelta each step: gravity
    float InitXDelta = 0;        // horizontal speed of the next cross throw
    float InitYDelta = 0;        // vertical speed of the next throw (up is negative)
    std::int16_t LeftHand = 0;   // slot of the ball in the left hand, 0 if empty
    std::int16_t RightHand = 0;
    float Sw = 0;                // set at load, read by nothing
    float Limbo = 0;             // fatigue factor per frame
    std::int16_t DropCount = 0;  // set at load, read by nothing

    // Private variables, for the stage window's own handlers.
    std::int32_t FrameStart = 0;     // clock reading at the start of the frame
    std::int32_t FrameDeadline = 0;  // the next frame may not start before it
    bool SpawnRight = false;         // side of the next fed ball
    std::int16_t GraceTicks = 0;     // Timer2 ticks left before the limit is armed
    bool LimitArmed = false;         // the holding-limit test is armed

    // The window's persistent image and its two hidden picture boxes.
    platform::Surface picture{kStageWindowWidth, kStageWindowHeight};
    platform::Surface picBuffer;  // where each frame is composed
    platform::Surface picBack;    // the clean backdrop
    // The sprite lists: the ball, the left arm frames, the right arm frames.
    platform::ImageList ImageList1, ImageList2, ImageList3;

    platform::Timer Timer1;  // the opening feed
    platform::Timer Timer2;  // the grace period before the holding limit
    platform::Timer Timer3;  // the left arm's swing
    platform::Timer Timer4;  // the right arm's swing
    platform::Timer Timer5;  // the five-ball feed
};

// The one stage window of the run; CreateForm1 makes it, as showing it first does.
StageWindow& Form1();
void CreateForm1(const StagePictures& pictures);
// Makes `window` the run's one stage window; the one before is released first.
void HoldStageWindow(std::unique_ptr<StageWindow> window);

// Program-wide variables.
extern std::int16_t GameType;  // 0 freestyle, 1 the 5 Ball Performance
extern bool PerformanceWon;    // fatigue ended the performance
using sound::ThemeIndex;       // the current music theme, 1 to 4: kept with the sound

// The ball table: slot 0 never used, slots 1 to NumBalls in play. Emptying a slot
// releases its ball.
constexpr int kMaxBalls = 10;
extern std::array<std::unique_ptr<Ball>, kMaxBalls + 1> Balls;

// The slot of the ball table that a ball's index (a hand, a counter) names.
inline std::unique_ptr<Ball>& Slot(int index) {
    return Balls[static_cast<std::size_t>(index)];
}

// The program-wide variables as a new run has them: zero, empty, nothing.
void ResetModule1();

// Puts a new, unplaced ball into a slot and returns it.
Ball& NewBall(int slot);

}  // namespace engine
