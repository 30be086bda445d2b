/*
 * Turns script text into ScriptLine records, one per line that is neither blank nor a comment.
 * ParseScript reads a stream with getline; ReadScript opens a path or standard input and takes
 * lines through a LineReader capped at kMaxScriptLineBytes. Both hand each raw line to ParseLine
 * with a running line number and the last time seen, so times may never go down across the whole
 * script, skipped lines included. A bad line throws ScriptError naming its number; a file that
 * cannot be read is reported through `why` instead.
 */
#include "platform/tape/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>

#include "platform/core/line_reader.h"
#include "platform/core/printable.h"
#include "platform/qt/key_table.h"

namespace platform::tape {
namespace {

// The line's own words are quoted in `why`, which is shown printable.
[[noreturn]] void Fail(int lineNumber, const std::string& why) {
    // Only `why` goes through Printable; the prefix is plain.
    throw ScriptError("script line " + std::to_string(lineNumber) + ": " + Printable(why));
}

constexpr const char* kSeparators = " \t";

// Strips spaces, tabs and carriage returns from both ends; an all-blank line gives an empty
// string.
std::string Trim(const std::string& s) {
    auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

Verb ParseVerb(const std::string& word, int lineNumber) {
    if (word == "key") return Verb::Key;
    if (word == "click") return Verb::Click;
    if (word == "answer") return Verb::Answer;
    if (word == "set") return Verb::Set;
    if (word == "shot") return Verb::Shot;
    if (word == "end") return Verb::End;
    if (word == "close") return Verb::Close;
    if (word == "focus") return Verb::Focus;
    Fail(lineNumber, "unknown verb '" + word + "'");
}

std::string TooLong() {
    return "longer than " + std::to_string(kMaxScriptLineBytes) + " bytes";
}

// Reads the line `raw` into `line`; false for a blank line or a comment.
bool ParseLine(const std::string& raw, int lineNumber, std::int64_t& lastTime, ScriptLine& line) {
    // The limit applies to the untrimmed line, so surrounding blanks count toward it.
    if (raw.size() > kMaxScriptLineBytes) Fail(lineNumber, TooLong());
    std::string text = Trim(raw);
    if (text.empty() || text[0] == '#') return false;

    // One rule for every verb: words are separated by spaces and tabs.
    std::size_t at = 0;
    // Skips separators from `at`, then takes the run of non-separators; both ends are clamped to
    // the text's size, so a missing word comes back empty.
    auto nextWord = [&] {
        at = std::min(text.find_first_not_of(kSeparators, at), text.size());
        std::size_t end = std::min(text.find_first_of(kSeparators, at), text.size());
        std::string word = text.substr(at, end - at);
        at = end;
        return word;
    };
    std::string timeWord = nextWord();
    std::string verbWord = nextWord();
    // `line` is reused across calls, so each parse starts from a cleared record.
    line = {};
    line.lineNumber = lineNumber;
    // The whole word must be digits: "12ms" stops at 'm' and fails; "-5" parses but is refused as
    // negative.
    auto [ptr, ec] = std::from_chars(timeWord.data(), timeWord.data() + timeWord.size(), line.time);
    if (ec != std::errc() || ptr != timeWord.data() + timeWord.size() || line.time < 0) {
        Fail(lineNumber, "'" + timeWord + "' is not a time in milliseconds");
    }
    // Equal times are allowed; `lastTime` is shared across calls, so the order holds from line to
    // line.
    if (line.time < lastTime) Fail(lineNumber, "time goes backwards");
    lastTime = line.time;
    if (verbWord.empty()) Fail(lineNumber, "no verb after the time");
    line.verb = ParseVerb(verbWord, lineNumber);

    std::string rest = Trim(text.substr(at));
    // True only when the argument is nonempty and has no inner space or tab.
    bool oneWord = !rest.empty() && rest.find_first_of(kSeparators) == std::string::npos;
    switch (line.verb) {
        case Verb::Key:
            if (!IsKeyName(rest)) Fail(lineNumber, "unknown key '" + rest + "'");
            line.target = rest;
            break;
        case Verb::Click:
            if (!oneWord) Fail(lineNumber, "click takes WINDOW or WINDOW.CONTROL");
            line.target = rest;
            break;
        case Verb::Answer:
            if (rest != "OK" && rest != "Cancel") Fail(lineNumber, "answer takes OK or Cancel");
            line.target = rest;
            break;
        case Verb::Set: {
            std::string target = nextWord();
            // oneWord here means the target came with no value after it.
            if (oneWord || target.find('.') == std::string::npos) {
                Fail(lineNumber, "set takes WINDOW.CONTROL VALUE");
            }
            line.target = target;
            // The value is the rest of the line after one separator, its own
            // spaces and tabs kept.
            std::size_t leading = raw.find_first_not_of(" \t\r");
            // `at` counts within the trimmed text, which starts `leading` bytes into raw, so
            // raw[leading + at] is the separator after the target and +1 skips just that one byte.
            // For "  10 set W.C  a b", leading is 2 and at is 10, so the value is " a b".
            line.value = raw.substr(leading + at + 1);
            // Trim dropped the carriage return from `text`, but raw still holds it.
            while (!line.value.empty() &&
                   (line.value.back() == '\r' || line.value.back() == '\n')) {
                line.value.pop_back();
            }
            break;
        }
        case Verb::Close:
            // A dot is refused, so close names a window alone.
            if (rest.empty() || rest.find_first_of(" \t.") != std::string::npos) {
                Fail(lineNumber, "close takes WINDOW");
            }
            line.target = rest;
            break;
        case Verb::Focus:
            // An empty argument fails as well, since it holds no dot.
            if (rest.find_first_of(" \t") != std::string::npos ||
                rest.find('.') == std::string::npos) {
                Fail(lineNumber, "focus takes WINDOW.CONTROL");
            }
            line.target = rest;
            break;
        case Verb::Shot:
            if (rest.empty()) Fail(lineNumber, "shot takes a file path");
            line.target = rest;
            break;
        case Verb::End:
            if (!rest.empty()) Fail(lineNumber, "end takes nothing");
            break;
    }
    return true;
}

}  // namespace

std::vector<ScriptLine> ParseScript(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string raw;
    int lineNumber = 0;
    std::int64_t lastTime = 0;
    ScriptLine line;
    // getline also yields a last line without a line feed.
    while (std::getline(in, raw))
        if (ParseLine(raw, ++lineNumber, lastTime, line)) lines.push_back(std::move(line));
    return lines;
}

bool ReadScript(const std::string& path, std::vector<ScriptLine>& lines, std::string& why) {
    // "-" reads standard input, which this function never closes.
    int fd = path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Opening a folder read-only can succeed; fstat catches it, and the nonempty `why` keeps the
    // loop below from running.
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) why = "it is a folder";
    // A line at a time: an input that never ends a line is refused at once.
    LineReader reader(fd, kMaxScriptLineBytes);
    std::string raw;
    int lineNumber = 0;
    std::int64_t lastTime = 0;
    ScriptLine line;
    try {
        for (bool more = why.empty(); more;) {
            switch (reader.Next(raw)) {
                case LineReader::Result::Line:
                    break;
                // Breaks out of the switch so that what `raw` holds is parsed, then stops.
                case LineReader::Result::Unended:
                    more = false;
                    break;
                case LineReader::Result::End:
                    more = false;
                    continue;
                case LineReader::Result::TooLong:
                    // Fail throws, so control never falls into Failed; the number is that of the
                    // line being read.
                    Fail(lineNumber + 1, TooLong());
                case LineReader::Result::Failed:
                    // Lines parsed before the read error stay in `lines`.
                    why = std::strerror(reader.Error());
                    more = false;
                    continue;
            }
            if (ParseLine(raw, ++lineNumber, lastTime, line)) lines.push_back(std::move(line));
        }
    } catch (const ScriptError&) {
        // The descriptor is closed before the ScriptError passes on.
        if (fd != STDIN_FILENO) close(fd);
        throw;
    }
    if (fd != STDIN_FILENO) close(fd);
    return why.empty();
}

bool IsKeyName(const std::string& name) {
    return qt::KeyNamed(name) != nullptr;
}

}  // namespace platform::tape
