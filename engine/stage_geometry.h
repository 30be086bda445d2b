// Where things are on the stage, in stage pixels: the one place the engine, the
// artwork and the tests take the stage's size and the arms' corners from.
#pragma once

#include <cstdint>

namespace engine {

constexpr int kStageSide = 454;  // the stage picture is square

// The top-left corners of the forearm sprites at the load.
constexpr std::int16_t kLeftArmX = 168;
constexpr std::int16_t kRightArmX = 260;
constexpr std::int16_t kArmY = 208;

// The sprites' pictures.
constexpr int kArmWidth = 28, kArmHeight = 41;
constexpr int kBallImageSize = 16;  // the ball's list draws 16 x 16

}  // namespace engine
