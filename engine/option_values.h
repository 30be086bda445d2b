// What the options' settings mean for the performance: toss height, fatigue rate
// and speed, each a small table of the values the player can choose.
#pragma once

#include <cstdint>

namespace engine {

struct ThrowSpeeds {
    float xDelta, yDelta;
};

constexpr int kLowestSetting = 1;
constexpr int kHighestTossHeight = 5;
constexpr int kFastestFatigueRate = 5;
constexpr int kFastestSpeed = 10;

// Toss height 1 (low) to 5 (high): the throw speeds.
constexpr ThrowSpeeds TossHeightSpeeds(int height) {
    constexpr ThrowSpeeds kSpeeds[] = {
        {-2.0f, -2.3f}, {-1.2f, -3.8f}, {-0.95f, -4.8f}, {-0.8f, -5.9f}, {-0.7f, -6.6f}};
    return kSpeeds[height - 1];
}

// Fatigue rate 1 (slowest) to 5 (fastest): the fatigue factor per frame.
constexpr float FatigueRateLimbo(int rate) {
    constexpr float kLimbo[] = {1.0001f, 1.00015f, 1.0002f, 1.00025f, 1.0003f};
    return kLimbo[rate - 1];
}

// Speed 1 (slow) to 10 (fastest): the frame period in ms, 27 down to 0.
constexpr std::int16_t SpeedSleepSpeed(int speed) {
    return static_cast<std::int16_t>(3 * (kFastestSpeed - speed));
}

}  // namespace engine
