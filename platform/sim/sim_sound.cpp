// The sim's sound device: every load and play succeeds, unless the run says
// otherwise, and each is written to the trace.
#include "platform/sim/sim_backend.h"

namespace platform::sim {
namespace {

std::string BaseName(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class RecordedBuffer : public SoundBuffer {
  public:
    RecordedBuffer(SimBackend& sim, std::string name, std::string file)
        : sim_(sim), name_(std::move(name)), file_(std::move(file)) {}
    ~RecordedBuffer() override { Note("release"); }
    bool Play(bool looping) override {
        Note(looping ? "loop" : "play");
        return true;
    }
    bool Stop() override {
        Note("stop");
        return true;
    }
    void Note(const char* op) {
        sim_.Write(sim_.Line()
                       .Add("event", "sound")
                       .Add("op", op)
                       .Add("buffer", name_)
                       .Add("file", file_));
    }

  private:
    SimBackend& sim_;
    std::string name_;
    std::string file_;
};

class RecordingDevice : public SoundDevice {
  public:
    explicit RecordingDevice(SimBackend& sim) : sim_(sim) {}
    std::unique_ptr<SoundBuffer> CreateBufferFromFile(std::string_view name,
                                                      const std::string& path) override {
        std::string file = BaseName(path);
        bool missing =
            sim_.Options().sound == SoundMode::Missing && file == sim_.Options().missingFile;
        if (missing) {
            sim_.Write(sim_.Line()
                           .Add("event", "sound")
                           .Add("op", "load")
                           .Add("buffer", name)
                           .Add("file", file)
                           .Add("ok", false));
            return nullptr;
        }
        auto buffer = std::make_unique<RecordedBuffer>(sim_, std::string(name), file);
        buffer->Note("load");
        return buffer;
    }

  private:
    SimBackend& sim_;
};

}  // namespace

std::unique_ptr<SoundDevice> SimBackend::OpenSoundDevice() {
    if (options_.sound == SoundMode::None) return nullptr;
    return std::make_unique<RecordingDevice>(*this);
}

}  // namespace platform::sim
