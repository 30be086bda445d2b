// Timer controls: when they tick, in which order, and what switching does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/timer.h"
#include "support/fake_backend.h"

namespace {

// Installs the fake backend before each test and removes it after, so every timer made in a test
// runs on that backend's clock; ticks collects what the callbacks record.
class Timers : public ::testing::Test {
  protected:
    void SetUp() override { platform::Install(&backend); }
    void TearDown() override { platform::Install(nullptr); }
    // Only Yield lets due timers tick, so RunTo yields until the fake clock reaches t.
    void RunTo(std::int32_t t) {
        while (backend.Now() < t)
            backend.Yield(false, 0);
    }
    testing_support::FakeBackend backend;
    std::vector<std::string> ticks;
    // The returned callback records the timer's name with the clock at the moment it ran, as
    // "T@507".
    std::function<void()> Note(const char* name) {
        return [this, name] {
            ticks.push_back(std::string(name) + "@" + std::to_string(backend.Now()));
        };
    }
};

// Enabled at 7 with an interval of 500, ticks land at 507, 1007 and 1507; the next, 2007, is past
// 1600.
TEST_F(Timers, TickEveryIntervalFromTheMomentTheyAreEnabled) {
    platform::Timer timer("T", 500, Note("T"));
    RunTo(7);
    timer.SetEnabled(true);
    RunTo(1600);
    EXPECT_EQ(ticks, (std::vector<std::string>{"T@507", "T@1007", "T@1507"}));
}

// Timer3 and Timer4 are both due at 10 and tick by name, not by the order they were enabled; at 20
// Timer2 sorts before both.
TEST_F(Timers, DueTogetherTickInOrderOfNameAndOnlyOncePerYield) {
    platform::Timer b("Timer4", 10, Note("Timer4"));
    platform::Timer a("Timer3", 10, Note("Timer3"));
    platform::Timer slow("Timer2", 20, Note("Timer2"));
    b.SetEnabled(true);
    a.SetEnabled(true);
    slow.SetEnabled(true);
    RunTo(20);
    EXPECT_EQ(ticks, (std::vector<std::string>{"Timer3@10", "Timer4@10", "Timer2@20", "Timer3@20",
                                               "Timer4@20"}));
}

// The tick at 200 is cancelled by disabling at 150; enabling at 230 counts a fresh 100 to 330, and
// 430 lies past 400.
TEST_F(Timers, DisablingCancelsAndEnablingRestartsTheCount) {
    platform::Timer timer("T", 100, Note("T"));
    timer.SetEnabled(true);
    RunTo(150);
    timer.SetEnabled(false);
    RunTo(230);
    timer.SetEnabled(true);
    RunTo(400);
    EXPECT_EQ(ticks, (std::vector<std::string>{"T@100", "T@330"}));
}

// A and B are both due at 5, but A's tick disables B first, so B never runs.
TEST_F(Timers, ATickMaySwitchOtherTimers) {
    platform::Timer other("B", 5, Note("B"));
    platform::Timer first("A", 5, [&] {
        ticks.push_back("A");
        other.SetEnabled(false);
    });
    first.SetEnabled(true);
    other.SetEnabled(true);
    RunTo(5);
    EXPECT_EQ(ticks, (std::vector<std::string>{"A"}));
}

TEST_F(Timers, KeepTickingAcrossTheClockWrap) {
    // Starting 15 below the largest int32 makes the timer's deadlines cross the wrap during the
    // forty yields.
    backend.clock = platform::VirtualClock(std::numeric_limits<std::int32_t>::max() - 15);
    platform::Timer timer("T", 10, Note("T"));
    timer.SetEnabled(true);
    for (int i = 0; i < 40; ++i)
        backend.Yield(false, 0);
    EXPECT_EQ(ticks.size(), 4u);
}

}  // namespace
