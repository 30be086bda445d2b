// The sim's input: a script of timed lines, "MS VERB ARGS".
#pragma once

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

// Reads a whole script; blank lines and lines starting with # are skipped.
// Throws ScriptError naming the line for anything it cannot take.
std::vector<ScriptLine> ParseScript(std::istream& in);

// Reads the whole script file at `path`, or standard input for "-", into `text`.
// Returns false with `why` set for anything that is not a readable file's bytes (a
// missing file, a folder, a read error).
bool ReadScriptText(const std::string& path, std::string& text, std::string& why);

// The key names a script may use.
bool IsKeyName(const std::string& name);

}  // namespace platform::tape
