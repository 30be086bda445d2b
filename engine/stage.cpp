#include "engine/stage.h"

#include "engine/ball.h"
#include "engine/names.h"
#include "engine/performance.h"
#include "engine/single.h"
#include "platform/window.h"

namespace engine {
namespace {

constexpr std::int16_t kTwips = platform::kTwipsPerPixel;

// One arm: its frame drawn at its corner, then its window copied. A frame the list
// does not have, or a corner whose twips leave the 16-bit range, is not drawn, but
// the window is copied all the same, so the arm vanishes for that frame.
void PresentArm(const platform::ImageList& list, std::int16_t frame, std::int16_t x,
                std::int16_t y) {
    StageWindow& form = Form1();
    auto xTwips = Times16(x, kTwips), yTwips = Times16(y, kTwips);
    if (xTwips && yTwips) {
        list.Draw(frame, form.picBuffer, *xTwips, *yTwips);
    }
    platform::BitBlt(form.picture, x, y, kCopyWindow, kCopyWindow, form.picBuffer, x, y);
}

}  // namespace

void ResetStageBuffer() {
    StageWindow& form = Form1();
    form.picBuffer.SetPicture(form.picBack);
}

void PresentArms() {
    StageWindow& form = Form1();
    PresentArm(form.ImageList2, form.LeftHandPosition, form.LeftArmX, form.LeftArmY);
    PresentArm(form.ImageList3, form.RightHandPosition, form.RightArmX, form.RightArmY);
}

void PresentBall(const Ball& ball) {
    StageWindow& form = Form1();
    form.ImageList1.Draw(1, form.picBuffer, ball.X * static_cast<float>(kTwips),
                         ball.Y * static_cast<float>(kTwips));
    auto x = RoundHalfEven(ball.X - kBallWindowMargin);
    auto y = RoundHalfEven(ball.Y - kBallWindowMargin);
    if (x && y) {
        platform::BitBlt(form.picture, *x, *y, kCopyWindow, kCopyWindow, form.picBuffer, *x, *y);
    }
}

void EraseStage() {
    StageWindow& form = Form1();
    form.picture.SetPicture(form.picBack);
    platform::RefreshWindow(names::Form1);
}

}  // namespace engine
