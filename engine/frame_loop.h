// The heart of the game: the stage window's load handler sets up the performance
// and then runs one frame after another until the player exits. Every other
// handler runs inside the yields of this loop.
#pragma once

#include "engine/load_values.h"
#include "engine/pacing.h"

namespace engine {

// The load handler of the stage window. Returns only when MyCon has gone false.
void Form1_Load();

// The load handler's set-up before its loop: the performance state at load, the
// first ball, MyCon, the opening feed and the frame period.
void SetUpRun();

// One pass of the frame loop: move, catch and draw every ball, tire the performer,
// show the frame, yield, and wait out the frame period.
void RunFrame();

// With fatigue on, throws weaker than this end the performance: the performer
// is exhausted.
constexpr float kExhaustionLine = -3.0f;

}  // namespace engine
