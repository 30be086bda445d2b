// The trace line of each frame shown: the performance state after the refresh.
#pragma once

#include "engine/frame_loop.h"
#include "platform/tape/trace.h"

namespace app {

platform::tape::TraceLine FrameLine(std::int64_t t, engine::FrameKind kind, int number);

}  // namespace app
