// Drawing the stage. Every sprite of a frame is composed on the hidden picBuffer,
// which starts each frame as the clean backdrop; after each sprite a 200 x 200
// window around it is copied onto the stage window's persistent image. The stage
// is never copied whole, and never cleared between frames: the windows overwrite
// what changed.
#pragma once

namespace engine {

class Ball;

// The size of the window copied around each sprite, and where a ball's window
// starts: this far left of and above the ball.
constexpr int kCopyWindow = 200;
constexpr float kBallWindowMargin = 10.0f;

// picBuffer back to the clean backdrop.
void ResetStageBuffer();
// Both arms in their current frames, each composed and its window copied.
void PresentArms();
// One ball, composed and its window copied.
void PresentBall(const Ball& ball);
// The stage window's picture back to the bare backdrop, shown at once.
void EraseStage();

}  // namespace engine
