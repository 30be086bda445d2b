// The balls in play: adding and removing them, and the two timed feeds.
#pragma once

#include <cstdint>

#include "engine/ball.h"

namespace engine {

// Where a new ball comes in: at the top of the stage above one hand.
constexpr float kLeftEntryX = 175.0f;
constexpr float kRightEntryX = 265.0f;
constexpr float kEntryY = 1.0f;
constexpr int kOpeningFeedLimit = 3;
constexpr int kFiveBallFeedLimit = 5;

// A new ball in `slot`, at the top above the hand that SpawnRight names.
Ball& SpawnBall(std::int16_t slot);

// One ball more, in freestyle only; the Add Ball button and the Space key.
void AddBall();
// The ball added last taken away, in freestyle only, never below one ball.
void RemoveBall();
// Timer1: one ball a tick until three are in play.
void OpeningFeedTick();
// Timer5: one ball a tick until five are in play.
void FiveBallFeedTick();

}  // namespace engine
