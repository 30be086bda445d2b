// A backend for testing the engine in the same process, with no window system: the
// sim's virtual clock, and a record of what the engine asked of the windows.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/core/virtual_clock.h"
#include "platform/timer.h"

namespace testing_support {

class FakeBackend : public platform::Backend {
  public:
    explicit FakeBackend(std::int32_t clockStart = 0) : clock(clockStart) {}

    // The sim's clock: one millisecond a yield, the timers ticking as in the sim.
    std::int32_t Now() override { return clock.Now(); }
    void Yield(bool, std::int32_t) override {
        clock.Advance();
        clock.DeliverTimers();
        if (onYield) onYield();
    }
    void ShowWindow(std::string_view name, bool modal) override {
        if (modal) modalShows.emplace_back(name);
    }
    void UnloadWindow(std::string_view) override {}
    bool WindowLoaded(std::string_view) override { return false; }
    void RefreshWindow(std::string_view) override { ++refreshes; }
    void FocusWindow(std::string_view) override {}
    void SetCaption(std::string_view, std::string_view, std::string_view text) override {
        caption = std::string(text);
    }
    platform::MsgBoxResult MsgBox(std::string_view text, std::string_view title,
                                  platform::MsgBoxButtons, platform::MsgBoxIcon) override {
        messages.push_back(std::string(title) + " " + std::string(text));
        return platform::MsgBoxResult::OK;
    }
    int SystemBpp() override { return 16; }
    std::string AppPath() override { return "."; }
    std::string CommandLine() override { return {}; }
    [[noreturn]] void EndProgram() override { throw std::runtime_error("program ended"); }

    platform::VirtualClock clock;
    int refreshes = 0;
    std::string caption;
    std::vector<std::string> messages;
    std::vector<std::string> modalShows;
    std::function<void()> onYield;
};

}  // namespace testing_support
