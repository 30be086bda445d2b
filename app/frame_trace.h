// The trace line of each frame shown: the performance state after the refresh.
#pragma once

#include "engine/frame_loop.h"
#include "platform/sim/trace.h"

namespace app {

platform::sim::TraceLine FrameLine(std::int64_t t, engine::FrameKind kind, int number);

}  // namespace app
