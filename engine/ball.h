// One ball: where it is and how fast it goes. It moves and draws itself.
#pragma once

#include <cstdint>

namespace engine {

class Ball {
  public:
    float X = 0;       // left edge of the sprite, stage pixels
    float Y = 0;       // top edge; y grows downwards
    float XDelta = 0;  // pixels per flight step
    float YDelta = 0;  // pixels per flight step, negative upwards

    // One flight step (gravity, then motion), then the ball on the stage; the arms
    // too while the frame loop handles its first ball. Never fails towards its
    // caller: a step that cannot be done is skipped.
    void Draw();
};

}  // namespace engine
