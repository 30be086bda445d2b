// The heart of the game: the stage window's load handler sets up the performance
// and then runs one frame after another until the player exits. Every other
// handler runs inside the yields of this loop.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The load handler of the stage window. Returns only when MyCon has gone false.
void Form1_Load();

// The load handler's set-up before its loop: the performance state at load, the
// first ball, MyCon, the opening feed and the frame period.
void SetUpRun();

// One pass of the frame loop: move, catch and draw every ball, tire the performer,
// show the frame, yield, and wait out the frame period.
void RunFrame();

// The frame loop's constants.
constexpr float kCatchLine = 230.0f;      // a ball below it after its step is caught
constexpr float kHandDivide = 220.0f;     // caught at x 220 or more: the right hand
constexpr float kExhaustionLine = -3.0f;  // with fatigue, throws weaker than this end it
constexpr float kStartXDelta = -0.7f;     // the throw speeds at load and after exhaustion
constexpr float kStartYDelta = -6.6f;
constexpr std::int16_t kStartSleepSpeed = 15;
constexpr float kGravity = -0.1f;      // Switch: taken from YDelta every step
constexpr float kLoadLimbo = 1.0001f;  // the fatigue factor at the load
constexpr float kLoadSw = -0.1f;       // Sw, which nothing reads

// Waits out a frame: yields until the clock reaches the deadline.
void WaitForDeadline(std::int32_t deadline);

// What a headless run wants to hear of every frame shown: the frame loop's frames,
// counted from 1 over the run, and the fall-out frames of a drop, counted from 1
// within that drop. Called right after the frame's refresh.
enum class FrameKind { Frame, Drop };
using FrameObserver = std::function<void(FrameKind kind, int number)>;
void SetFrameObserver(FrameObserver observer);
void NotifyFrameShown(FrameKind kind, int number);

}  // namespace engine
