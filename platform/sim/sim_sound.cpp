// The sim's sound device: every load and play succeeds, unless the run says
// otherwise, and each is written to the trace. A replay's loads succeed or fail
// as the recording says.
#include "platform/sim/sim_backend.h"
#include "platform/tape/event_lines.h"
#include "platform/tape/sound_devices.h"

namespace platform::sim {

std::unique_ptr<SoundDevice> SimBackend::OpenSoundDevice() {
    std::function<bool(const std::string&)> loads;
    if (replay_) {
        if (!replay_->Device()) return nullptr;
        loads = [this](const std::string& file) { return replay_->Load(file); };
    } else {
        if (options_.sound == SoundMode::None) return nullptr;
        loads = [this](const std::string& file) {
            return !(options_.sound == SoundMode::Missing && file == options_.missingFile);
        };
    }
    return tape::ReportingDevice(
        tape::OutcomeDevice(nullptr, std::move(loads)),
        [this](std::string_view op, std::string_view buffer, std::string_view file, bool ok) {
            Write(tape::SoundLine(clock_.Elapsed(), op, buffer, file, ok));
        });
}

}  // namespace platform::sim
