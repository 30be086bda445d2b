// The stage window's making: its surfaces and sprite lists from the pictures, and
// its timers with the handlers they tick.
#include "engine/grace.h"
#include "engine/performance.h"
#include "engine/roster.h"
#include "engine/stage_geometry.h"
#include "engine/throws.h"

namespace engine {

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

void CreateForm1(const StagePictures& pictures) {
    HoldStageWindow(std::make_unique<StageWindow>(pictures));
    // The grace timer and the two arm timers run from the window's creation.
    Form1().Timer2.SetEnabled(true);
    Form1().Timer3.SetEnabled(true);
    Form1().Timer4.SetEnabled(true);
}

}  // namespace engine
