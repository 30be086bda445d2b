/*
 * Owns the run's single stage window, the program-wide variables and the ball table. ResetModule1
 * returns the variables and the table to a new run's state. NewBall releases whatever ball its
 * slot held before it places the new one.
 */
#include "engine/performance.h"

#include <cassert>

namespace engine {
namespace {

// The one stage window of the run.
std::unique_ptr<StageWindow> form1;

}  // namespace

std::int16_t GameType = 0;
bool PerformanceWon = false;
std::array<std::unique_ptr<Ball>, kMaxBalls + 1> Balls;

StageWindow& Form1() {
    assert(form1 && "the stage window has not been created");
    return *form1;
}

void HoldStageWindow(std::unique_ptr<StageWindow> window) {
    form1.reset();
    form1 = std::move(window);
}

void ResetModule1() {
    GameType = 0;
    PerformanceWon = false;
    ThemeIndex = 0;
    for (auto& slot : Balls)
        slot.reset();
}

Ball& NewBall(int slot) {
    Slot(slot) = std::make_unique<Ball>();
    return *Slot(slot);
}

}  // namespace engine
