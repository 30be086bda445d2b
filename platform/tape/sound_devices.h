// Sound devices built on one another: one whose loads succeed or fail as told,
// and one that reports every load, play, stop and release of the device beneath.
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

}  // namespace platform::tape
