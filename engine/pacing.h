// The pace of the frames, the frame loop's and the drop's alike: each waits out
// its period in yields, and each tells a headless run it has been shown.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Waits out a frame: yields until the clock reaches the deadline.
void WaitForDeadline(std::int32_t deadline);

// What a headless run wants to hear of every frame shown: the frame loop's frames,
// counted from 1 over the run, and the fall-out frames of a drop, counted from 1
// within that drop. Called right after the frame's refresh.
enum class FrameKind { Frame, Drop };
using FrameObserver = std::function<void(FrameKind kind, int number)>;
void SetFrameObserver(FrameObserver observer);
void NotifyFrameShown(FrameKind kind, int number);
// The number of the frame loop's frame now shown, counted from the last observer.
int CountLoopFrame();

}  // namespace engine
