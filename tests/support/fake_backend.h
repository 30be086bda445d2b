// A backend for testing the engine in the same process, with no window system: a
// virtual clock that moves 1 ms per yield, timers ticking as in the sim, and a
// record of what the engine asked of the windows.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/timer.h"

namespace testing_support {

class FakeBackend : public platform::Backend {
  public:
    explicit FakeBackend(std::int32_t clockStart = 0) : clock_(clockStart) {}

    std::int32_t Now() override { return clock_; }
    void Yield(bool, std::int32_t) override {
        clock_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(clock_) + 1u);
        ++yields;
        platform::TimerQueue::DeliverDue(clock_, yields);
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
    std::unique_ptr<platform::SoundDevice> OpenSoundDevice() override { return nullptr; }

    std::int32_t clock_;
    std::uint64_t yields = 0;
    int refreshes = 0;
    std::string caption;
    std::vector<std::string> messages;
    std::vector<std::string> modalShows;
    std::function<void()> onYield;
};

}  // namespace testing_support
