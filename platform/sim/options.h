// The command line of jonglara-sim.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::sim {

enum class SoundMode { Ok, None, Missing };

struct SimOptions {
    std::string args;  // the command line the program sees
    int bpp = 16;      // the display depth it sees
    SoundMode sound = SoundMode::Ok;
    std::string missingFile;      // with SoundMode::Missing: the file that cannot load
    std::int32_t clockStart = 0;  // the clock's first reading
    std::int64_t until = 600000;  // the run's limit in virtual ms
    bool frames = true;           // write the frame lines
    std::string script;           // path, or "-" for standard input
    std::string replay;           // a recording to play instead of a script
};

class OptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws OptionError naming the option it cannot take.
SimOptions ParseSimOptions(const std::vector<std::string>& args);

constexpr const char* kSimUsage =
    "usage: jonglara-sim [--args STRING] [--bpp N] [--sound ok|none|missing:FILE]\n"
    "                    [--clock-start N] [--until MS] [--no-frames] SCRIPT|-\n"
    "       jonglara-sim [--until MS] [--no-frames] --replay RECORDING";

}  // namespace platform::sim
