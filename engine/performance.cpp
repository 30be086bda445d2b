#include "engine/performance.h"

#include <cassert>

#include "engine/grace.h"
#include "engine/roster.h"
#include "engine/stage_geometry.h"
#include "engine/throws.h"

namespace engine {
namespace {

std::unique_ptr<StageWindow> form1;

}  // namespace

std::int16_t GameType = 0;
bool PerformanceWon = false;
std::array<std::unique_ptr<Ball>, kMaxBalls + 1> Balls;

StageWindow::StageWindow(const StagePictures& pictures)
    : picBuffer(kStageSide, kStageSide),
      picBack(kStageSide, kStageSide),
      ImageList1(kBallImageSize, kBallImageSize, platform::kPureBlue),
      ImageList2(kArmWidth, kArmHeight, platform::kPureBlue),
      ImageList3(kArmWidth, kArmHeight, platform::kPureBlue),
      Timer1("Timer1", 500, OpeningFeedTick),
      Timer2("Timer2", 3500, Timer2Tick),
      Timer3("Timer3", 10, LeftArmTick),
      Timer4("Timer4", 10, RightArmTick),
      Timer5("Timer5", 1000, FiveBallFeedTick) {
    picture.SetPicture(pictures.stage);
    picBack.SetPicture(pictures.backdrop);
    picBuffer.SetPicture(pictures.backdrop);
    ImageList1.Add(pictures.ball);
    for (const auto& frame : pictures.leftArm)
        ImageList2.Add(frame);
    for (const auto& frame : pictures.rightArm)
        ImageList3.Add(frame);
}

StageWindow& Form1() {
    assert(form1 && "the stage window has not been created");
    return *form1;
}

void CreateForm1(const StagePictures& pictures) {
    form1.reset();
    form1 = std::make_unique<StageWindow>(pictures);
    // The grace timer and the two arm timers run from the window's creation.
    form1->Timer2.SetEnabled(true);
    form1->Timer3.SetEnabled(true);
    form1->Timer4.SetEnabled(true);
}

void ResetModule1() {
    GameType = 0;
    PerformanceWon = false;
    ThemeIndex = 0;
    for (auto& slot : Balls)
        slot.reset();
}

Ball& NewBall(int slot) {
    Balls[static_cast<std::size_t>(slot)] = std::make_unique<Ball>();
    return *Balls[static_cast<std::size_t>(slot)];
}

}  // namespace engine
