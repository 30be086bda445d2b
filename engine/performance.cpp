#include "engine/performance.h"

#include <cassert>

namespace engine {
namespace {}  // namespace

std::int16_t GameType = 0;
bool PerformanceWon = false;
std::array<std::unique_ptr<Ball>, kMaxBalls + 1> Balls;

std::unique_ptr<StageWindow>& TheStageWindow() {
    static std::unique_ptr<StageWindow> form1;
    return form1;
}

StageWindow& Form1() {
    assert(TheStageWindow() && "the stage window has not been created");
    return *TheStageWindow();
}

void ResetModule1() {
    GameType = 0;
    PerformanceWon = false;
    ThemeIndex = 0;
    for (auto& slot : Balls)
        slot.reset();
}

Ball& NewBall(int slot) {
    Balls[static_cast<std::size_t>(slot)] = std::make_unique<Ball>();
    return *Balls[static_cast<std::size_t>(slot)];
}

}  // namespace engine
