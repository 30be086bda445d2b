// A recording: everything the platform handed the game in one run, in order, as
// plain text, so that the run can be played again exactly.
//
//   jonglara recording 1          the format and its version
//   args nosound                  the command line the game saw
//   bpp 16                        the display depth it saw
//   clock 812345                  the clock's first reading
//   MS yield                      a yield ended; its timers ticked at MS
//   MS key Z                      an input, a script line of the runner's own
//   MS device ok|none             the sound device opened, or there was none
//   MS load intro.wav ok|failed   a sound file loaded into a buffer, or did not
//   MS exit                       the program ended itself
//
// MS counts milliseconds from the first reading and never goes down; the clock
// reads `clock` + MS until the next line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tape/line_file.h"
#include "platform/tape/script.h"

namespace platform::tape {

constexpr int kRecordingVersion = 1;

// The longest line a recording holds, in bytes, far beyond any the game writes.
constexpr std::size_t kMaxRecordingLineBytes = 64 * 1024;

struct RecordingHeader {
    std::string args;
    int bpp = 16;
    std::int32_t clock = 0;
};

struct RecordedEntry {
    enum class Kind { Yield, Input, Device, Load, Exit };
    Kind kind = Kind::Yield;
    int lineNumber = 0;     // in the file, from 1
    std::int64_t time = 0;  // ms since the first reading
    ScriptLine input;       // Input: the line, with this entry's time and line number
    bool ok = true;         // Device and Load: whether it succeeded
    std::string file;       // Load: the sound file's name
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedEntry> entries;
};

class RecordingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a whole recording. Throws RecordingError saying in one line what is wrong,
// with the line's number where one line is at fault. A last line without its line
// feed, cut short as it was written, is left out.
Recording ParseRecording(const std::string& text);

// Reads and parses the recording at `path` a line at a time, so that an input that
// never ends a line (/dev/zero) is refused at once; says too when it cannot be read.
Recording ReadRecording(const std::string& path);

// The input part of a script line as a recording writes it: "key Z", "set W.C 3".
std::string InputText(const ScriptLine& line);

// Writes a recording as the run goes. Each yield's line goes out to the file at
// once, so a run that is killed leaves a recording of all its yields but the last.
class RecordingWriter {
  public:
    RecordingWriter(std::FILE* out, const RecordingHeader& header);
    void Yield(std::int64_t ms);
    void Input(std::int64_t ms, const ScriptLine& line);
    void Device(std::int64_t ms, bool ok);
    void Load(std::int64_t ms, const std::string& file, bool ok);
    void Exit(std::int64_t ms);
    // False once a write has failed; the file then ends on its last whole line.
    bool Healthy() const { return out_.Healthy(); }
    // What the failed write said (an errno value).
    int Error() const { return out_.Error(); }

  private:
    void Put(std::int64_t ms, const std::string& rest, bool flush);
    LineFile out_;
};

}  // namespace platform::tape
