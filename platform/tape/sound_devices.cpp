/*
 * Layers sound devices over one another. Outcomes decides each load by its file's base name before
 * touching the device beneath, falling back to a SilentBuffer when that device is absent or fails.
 * Reporting passes loads through and wraps each buffer it gets in a ReportedBuffer, which reports
 * play, loop, stop and its own release. OutcomeSounds and ReportingSounds build these layers over
 * another system's device each time Open is called.
 */
#include "platform/tape/sound_devices.h"

namespace platform::tape {
namespace {

class SilentBuffer : public SoundBuffer {
  public:
    // A silent buffer always reports success, so the game sees no difference in playback outcome.
    bool Play(bool /*looping*/) override { return true; }
    bool Stop() override { return true; }
};

class Outcomes : public SoundDevice {
  public:
    Outcomes(std::unique_ptr<SoundDevice> beneath, std::function<bool(const std::string&)> loads)
        : beneath_(std::move(beneath)), loads_(std::move(loads)) {}
    std::unique_ptr<SoundBuffer> CreateBufferFromFile(std::string_view name,
                                                      const std::string& path) override {
        // A refused load never reaches the device beneath.
        if (!loads_(BaseName(path))) return nullptr;
        std::unique_ptr<SoundBuffer> buffer;
        if (beneath_) buffer = beneath_->CreateBufferFromFile(name, path);
        // Once `loads` approves, a buffer always comes back, whatever the device beneath did.
        if (!buffer) buffer = std::make_unique<SilentBuffer>();
        return buffer;
    }

  private:
    std::unique_ptr<SoundDevice> beneath_;
    std::function<bool(const std::string&)> loads_;
};

class ReportedBuffer : public SoundBuffer {
  public:
    ReportedBuffer(std::unique_ptr<SoundBuffer> beneath, SoundReport report, std::string name,
                   std::string file)
        : beneath_(std::move(beneath)),
          report_(std::move(report)),
          name_(std::move(name)),
          file_(std::move(file)) {}
    // Every buffer a load produced reports its release when destroyed.
    ~ReportedBuffer() override { report_("release", name_, file_, true); }
    bool Play(bool looping) override {
        // The report comes first and always says ok, whatever the buffer beneath returns.
        report_(looping ? "loop" : "play", name_, file_, true);
        return beneath_->Play(looping);
    }
    bool Stop() override {
        report_("stop", name_, file_, true);
        return beneath_->Stop();
    }

  private:
    std::unique_ptr<SoundBuffer> beneath_;
    SoundReport report_;
    std::string name_;
    std::string file_;
};

class Reporting : public SoundDevice {
  public:
    Reporting(std::unique_ptr<SoundDevice> beneath, SoundReport report)
        : beneath_(std::move(beneath)), report_(std::move(report)) {}
    std::unique_ptr<SoundBuffer> CreateBufferFromFile(std::string_view name,
                                                      const std::string& path) override {
        std::string file = BaseName(path);
        std::unique_ptr<SoundBuffer> buffer = beneath_->CreateBufferFromFile(name, path);
        // A failed load is reported with ok false and gets no wrapper, so only loaded buffers
        // later report release.
        report_("load", name, file, buffer != nullptr);
        if (!buffer) return nullptr;
        return std::make_unique<ReportedBuffer>(std::move(buffer), report_, std::string(name),
                                                file);
    }

  private:
    std::unique_ptr<SoundDevice> beneath_;
    SoundReport report_;
};

}  // namespace

std::string BaseName(const std::string& path) {
    // Both separators count: "C:\snd\intro.wav" and "snd/intro.wav" both give "intro.wav"; a path
    // ending in a separator gives "".
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::unique_ptr<SoundDevice> OutcomeDevice(std::unique_ptr<SoundDevice> beneath,
                                           std::function<bool(const std::string& file)> loads) {
    return std::make_unique<Outcomes>(std::move(beneath), std::move(loads));
}

std::unique_ptr<SoundDevice> ReportingDevice(std::unique_ptr<SoundDevice> beneath,
                                             SoundReport report) {
    return std::make_unique<Reporting>(std::move(beneath), std::move(report));
}

std::unique_ptr<SoundDevice> OutcomeSounds::Open() {
    // When `opens_` refuses, the system beneath is never opened.
    if (!opens_()) return nullptr;
    // With no system beneath, every approved load gets a silent buffer.
    return OutcomeDevice(beneath_ ? beneath_->Open() : nullptr, loads_);
}

std::unique_ptr<SoundDevice> ReportingSounds::Open() {
    std::unique_ptr<SoundDevice> device = beneath_.Open();
    // The open is reported before any wrapping, failed ones included.
    if (opened_) opened_(device != nullptr);
    if (!device) return nullptr;
    return ReportingDevice(std::move(device), report_);
}

}  // namespace platform::tape
