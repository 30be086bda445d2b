// The end of a performance: every ball falls off the stage, the balls are
// released, the result is given, and the next performance begins.
#pragma once

namespace engine {

// Where the fall-out ends: every ball at this y or below has left the stage.
constexpr float kFallOutLine = 1000.0f;
// The nudge each ball gets before the test, so a ball lying still still goes.
constexpr float kFallOutNudge = 0.0002f;
// What a lost performance sets the throws and fatigue back to.
constexpr float kLossLimbo = 1.00015f;

// Runs the whole drop sequence; returns when the next performance is set up.
void Drop();

}  // namespace engine
