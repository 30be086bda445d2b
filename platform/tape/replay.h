// Plays a recording back into a backend: each yield performs the inputs recorded
// in it at their moments, then moves the clock to the yield's own reading; the
// sound device and every load succeed or fail as they did. Whatever the program
// does that the recording does not hold stops the replay, naming the line.
#pragma once

#include <functional>
#include <string>

#include "platform/tape/recording.h"

namespace platform::tape {

class Replay {
  public:
    struct Hooks {
        // Moves the clock to `ms` since the first reading (the desktop waits for it).
        std::function<void(std::int64_t ms)> reach;
        // Performs an input; returns why it could not apply, or an empty string.
        std::function<std::string(const ScriptLine& line)> perform;
        // The recording was cut short and has no more: the replay ends. Never returns.
        std::function<void()> ended;
        // The program went where the recording did not: says why, and never returns.
        std::function<void(const std::string& why)> diverged;
    };

    Replay(Recording recording, Hooks hooks);

    const RecordingHeader& Header() const { return recording_.header; }
    // The clock's reading as ms since the first one.
    std::int64_t Now() const { return now_; }

    // One yield: returns with the clock at the yield's reading, for its timers.
    void Yield();
    // Whether the sound device opened.
    bool Device();
    // Whether the file loaded (`file` without its folder).
    bool Load(const std::string& file);
    // The program ends itself here.
    void Exit();

  private:
    const RecordedEntry* Next();
    // The next entry, which must be of `kind`, at the clock's reading.
    const RecordedEntry& Expect(RecordedEntry::Kind kind, const std::string& what);
    [[noreturn]] void Diverged(const std::string& why);

    Recording recording_;
    Hooks hooks_;
    std::size_t next_ = 0;
    std::int64_t now_ = 0;
};

}  // namespace platform::tape
