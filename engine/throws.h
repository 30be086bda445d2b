// The player's keys on the stage window, and the arm swing they start.
#pragma once

#include <cstdint>

namespace engine {

// Virtual-key codes: letters report their capital whatever the shift state.
constexpr std::int16_t kKeyEsc = 27;
constexpr std::int16_t kKeySpace = 32;
constexpr std::int16_t kKeyA = 65;  // left hand, straight up
constexpr std::int16_t kKeyK = 75;  // right hand, straight up
constexpr std::int16_t kKeyM = 77;  // right hand, across
constexpr std::int16_t kKeyZ = 90;  // left hand, across

// Where a thrown ball leaves each hand.
constexpr float kLeftThrowX = 175.0f;
constexpr float kRightThrowX = 267.0f;

// The key-down handler of the stage window, which sees every key first.
void Form1_KeyDown(std::int16_t keyCode, std::int16_t shift);

// Timer3 and Timer4: one step of the left and the right arm's swing.
void LeftArmTick();
void RightArmTick();

}  // namespace engine
