// The pictures the stage window is made of, as plain 24-bit pixels: what the
// artwork hands the engine.
#pragma once

#include <array>

#include "platform/picture.h"

namespace engine {

// The pictures the stage window is made of; the artwork provides them.
struct StagePictures {
    platform::Picture stage;     // 454 x 454, the stage as first shown, forearms at rest
    platform::Picture backdrop;  // 454 x 454, the same without forearms
    platform::Picture ball;      // 20 x 20 on pure blue
    std::array<platform::Picture, 3> leftArm;   // 28 x 41 each, on pure blue
    std::array<platform::Picture, 3> rightArm;  // the mirrors of the left ones
};

}  // namespace engine
