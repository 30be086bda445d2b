// A sound device for tests in this process: every load, play, stop and release
// is written to a log, and the files named as missing fail to load.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sound_device.h"

namespace testing_support {

class RecordingSound : public platform::SoundDevice {
  public:
    std::vector<std::string> log;   // "load MusicBuffer /game\theme1.wav", "loop MusicBuffer", ...
    std::set<std::string> missing;  // whole paths that fail to load

    std::unique_ptr<platform::SoundBuffer> CreateBufferFromFile(std::string_view name,
                                                                const std::string& path) override {
        if (missing.count(path)) {
            log.push_back("failed " + std::string(name) + " " + path);
            return nullptr;
        }
        log.push_back("load " + std::string(name) + " " + path);
        return std::make_unique<Buffer>(log, std::string(name) + " " + path);
    }

  private:
    class Buffer : public platform::SoundBuffer {
      public:
        Buffer(std::vector<std::string>& log, std::string what)
            : log_(log), what_(std::move(what)) {}
        ~Buffer() override { log_.push_back("release " + what_); }
        bool Play(bool looping) override {
            log_.push_back((looping ? "loop " : "play ") + what_);
            return true;
        }
        bool Stop() override {
            log_.push_back("stop " + what_);
            return true;
        }

      private:
        std::vector<std::string>& log_;
        std::string what_;
    };
};

}  // namespace testing_support
