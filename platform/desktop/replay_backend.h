// The desktop showing a recording again (jonglara --replay), in real time: each
// yield waits for its moment and performs the inputs recorded in it; the clock,
// the command line, the display depth and the sound start are the recording's.
// The player's own input does nothing, but the close box of a game window ends
// the show.
#pragma once

#include <cstdint>
#include <string>

#include "platform/desktop/desktop_application.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/tape/replay.h"
#include "platform/tape/sound_devices.h"

namespace platform::desktop {

class ReplayBackend : public DesktopBackend {
  public:
    // `name` names the recording in messages; the sound that this machine can play
    // comes from `sounds`, and Sounds() makes it go as it went.
    ReplayBackend(DesktopApplication& app, tape::Recording recording, std::string name,
                  SoundSystem& sounds);

    // Ms since the recording's first reading: the trace's time.
    std::int64_t Elapsed() const { return replay_.Now(); }
    SoundSystem& Sounds() { return sounds_; }

    std::int32_t Now() override { return now_; }
    void Yield(bool mayWait, std::int32_t deadline) override;
    int SystemBpp() override { return replay_.Header().bpp; }
    std::string CommandLine() override { return replay_.Header().args; }
    [[noreturn]] void EndProgram() override;

  private:
    tape::Replay::Hooks Hooks();
    // The player's input does nothing; a game window's close box ends the show.
    bool Gate(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);
    // Waits in real time, showing what comes, until `ms` after the replay's start.
    void WaitUntil(std::int64_t ms);

    std::string name_;
    tape::Replay replay_;
    std::int32_t first_ = 0;  // the recording's first reading
    std::int32_t now_ = 0;    // the reading the game sees
    std::int32_t start_ = 0;  // the real reading the replay's first one stands for
    std::uint64_t yields_ = 0;
    int performing_ = 0;  // set while a replayed input is performed
    tape::OutcomeSounds sounds_;
};

}  // namespace platform::desktop
