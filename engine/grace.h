// The grace period at the start of the run: the holding limit is armed on the
// third tick of Timer2, about 10.5 s in, and stays armed for the rest of the run.
#pragma once

namespace engine {

constexpr int kGraceTicks = 3;

void Timer2Tick();

}  // namespace engine
