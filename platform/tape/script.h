// The sim's input: a script of timed lines, "MS VERB ARGS".
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::tape {

enum class Verb { Key, Click, Answer, Set, Shot, End, Close, Focus };

struct ScriptLine {
    int lineNumber = 0;     // in the file, from 1
    std::int64_t time = 0;  // ms since the run's start
    Verb verb = Verb::End;
    std::string target;  // key name, WINDOW[.CONTROL], button, or path
    std::string value;   // the value of `set`
};

class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The longest script line taken, in bytes, far beyond any line a script needs.
constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

// Reads a whole script; blank lines and lines starting with # are skipped.
// Throws ScriptError naming the line for anything it cannot take.
std::vector<ScriptLine> ParseScript(std::istream& in);

// Reads and parses the script at `path`, or standard input for "-", a line at a
// time, so that an input that never ends a line (/dev/zero) is refused at once.
// Returns false with `why` set when the file cannot be read (a missing file, a
// folder, a read error); throws ScriptError naming the line for a line it cannot
// take, one longer than kMaxScriptLineBytes among them.
bool ReadScript(const std::string& path, std::vector<ScriptLine>& lines, std::string& why);

// The key names a script may use.
bool IsKeyName(const std::string& name);

}  // namespace platform::tape
