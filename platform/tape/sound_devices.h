// Sound devices built on one another: one whose loads succeed or fail as told,
// and one that reports every load, play, stop and release of the device beneath;
// and the sound systems that open them over another system's device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sound_device.h"

namespace platform::tape {

// The file's name without its folder ("\intro.wav" -> "intro.wav").
std::string BaseName(const std::string& path);

// A load succeeds when `loads` says so for the file's name: then the device
// beneath loads it, and where that fails, or there is no device beneath, the
// buffer is a silent one. A failed load gives no buffer.
std::unique_ptr<SoundDevice> OutcomeDevice(std::unique_ptr<SoundDevice> beneath,
                                           std::function<bool(const std::string& file)> loads);

// Told of each operation: op is load, play, loop, stop or release; a load that
// failed has ok false. `file` is the file's name without its folder.
using SoundReport = std::function<void(std::string_view op, std::string_view buffer,
                                       std::string_view file, bool ok)>;
std::unique_ptr<SoundDevice> ReportingDevice(std::unique_ptr<SoundDevice> beneath,
                                             SoundReport report);

// A sound system whose device opens when `opens` says so, over the device of the
// system beneath (or none), its loads succeeding as `loads` says: the runner's
// scripted sound, and a replay's sound as it went.
class OutcomeSounds : public SoundSystem {
  public:
    OutcomeSounds(std::function<bool()> opens, std::function<bool(const std::string& file)> loads,
                  SoundSystem* beneath = nullptr)
        : opens_(std::move(opens)), loads_(std::move(loads)), beneath_(beneath) {}
    std::unique_ptr<SoundDevice> Open() override;

  private:
    std::function<bool()> opens_;
    std::function<bool(const std::string&)> loads_;
    SoundSystem* beneath_;
};

// A sound system that reports what the system beneath does: whether its device
// opened, and every operation on it. The trace and the recording watch the sound
// through one of these each.
class ReportingSounds : public SoundSystem {
  public:
    ReportingSounds(SoundSystem& beneath, SoundReport report,
                    std::function<void(bool opened)> opened = {})
        : beneath_(beneath), report_(std::move(report)), opened_(std::move(opened)) {}
    std::unique_ptr<SoundDevice> Open() override;

  private:
    SoundSystem& beneath_;
    SoundReport report_;
    std::function<void(bool)> opened_;
};

}  // namespace platform::tape
