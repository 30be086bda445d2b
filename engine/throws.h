// The player's keys on the stage window, and the arm swing they start.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"

namespace engine {

// Where a thrown ball leaves each hand.
constexpr float kLeftThrowX = 175.0f;
constexpr float kRightThrowX = 267.0f;

// The key-down handler of the stage window, which sees every key first.
void Form1_KeyDown(std::int16_t keyCode, std::int16_t shift);

// Timer3 and Timer4: one step of the left and the right arm's swing.
void LeftArmTick();
void RightArmTick();

}  // namespace engine
