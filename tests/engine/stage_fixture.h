// A stage window with its performance set up as at load, on the fake backend.
#pragma once

#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/performance.h"
#include "platform/backend.h"
#include "support/fake_backend.h"
#include "support/standin_pictures.h"

namespace testing_support {

class StageTest : public ::testing::Test {
  protected:
    explicit StageTest(std::int32_t clockStart = 0) : backend(clockStart) {}

    void SetUp() override {
        platform::Install(&backend);
        engine::ResetModule1();
        engine::SetFrameObserver(nullptr);
        engine::CreateForm1(StandInPictures());
        engine::SetUpRun();
    }
    void TearDown() override { platform::Install(nullptr); }

    engine::StageWindow& form() { return engine::Form1(); }
    engine::Ball& ball(int slot) { return *engine::Slot(slot); }

    // Replaces the balls in play with these, placed as given.
    void SetBalls(std::initializer_list<engine::Ball> balls) {
        for (auto& slot : engine::Balls)
            slot.reset();
        int slot = 0;
        for (const engine::Ball& b : balls)
            engine::NewBall(++slot) = b;
        form().NumBalls = static_cast<std::int16_t>(slot);
    }

    static engine::Ball At(float x, float y, float xDelta = 0, float yDelta = 0) {
        engine::Ball b;
        b.X = x;
        b.Y = y;
        b.XDelta = xDelta;
        b.YDelta = yDelta;
        return b;
    }

    FakeBackend backend;
};

}  // namespace testing_support
