/*
 * Reads and writes a recording: a magic line with a version, three header lines (args, bpp,
 * clock), then one time-stamped entry per line. ParseRecording splits the text into whole lines,
 * checks the header and parses each entry, where yield, exit, device and load are the recording's
 * own words and anything else must be one script input line. ReadRecording reads a file line by
 * line into that text, refusing a non-recording early; RecordingWriter writes the same format,
 * with InputText turning an input back into script words.
 */
#include "platform/tape/recording.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <sstream>

#include "platform/core/line_reader.h"
#include "platform/core/printable.h"

namespace platform::tape {
namespace {

constexpr std::string_view kMagic = "jonglara recording ";

// The line's own words are quoted in `why`, which is shown printable.
[[noreturn]] void Fail(int lineNumber, const std::string& why) {
    throw RecordingError("line " + std::to_string(lineNumber) + ": " + Printable(why));
}

// Whether the first line, or as much of it as there is, is a recording's.
bool OpensARecording(const std::string& line, bool whole) {
    // Compares only as much as the line holds, so a first line that did not end can still pass:
    // with whole false 'jong' matches, with whole true it fails because the full magic must be
    // present.
    std::size_t n = std::min(line.size(), kMagic.size());
    return line.compare(0, n, kMagic.substr(0, n)) == 0 && (!whole || n == kMagic.size());
}

std::string TooLong() {
    return "longer than " + std::to_string(kMaxRecordingLineBytes) + " bytes";
}

// The command line is kept on one line: backslashes, line feeds and carriage
// returns are escaped.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

bool Unescape(const std::string& text, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape and fails, as does any escape other
        // than a backslash, n or r, so this exactly undoes Escape.
        if (++i == text.size()) return false;
        char c = text[i];
        if (c == '\\') {
            out += '\\';
        } else if (c == 'n') {
            out += '\n';
        } else if (c == 'r') {
            out += '\r';
        } else {
            return false;
        }
    }
    return true;
}

template <typename Int>
bool ParseInt(std::string_view text, Int& value) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty word and trailing characters both fail, so '5ms' is not 5.
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

// The header's line `number`, which must be "NAME VALUE"; returns VALUE.
std::string HeaderValue(const std::vector<std::string>& lines, std::size_t index,
                        const std::string& name) {
    int number = static_cast<int>(index) + 1;
    if (index >= lines.size()) Fail(number, "the recording ends before its " + name + " line");
    const std::string& line = lines[index];
    // Both 'NAME VALUE' and the bare name are accepted; the bare name gives an empty value.
    if (line.rfind(name + " ", 0) != 0 && line != name) {
        Fail(number, "expected the " + name + " line");
    }
    return line.size() > name.size() ? line.substr(name.size() + 1) : std::string();
}

RecordedEntry ParseEntry(const std::string& text, int number) {
    RecordedEntry entry;
    entry.lineNumber = number;
    if (text.empty()) Fail(number, "an empty line");
    auto space = text.find(' ');
    std::string timeWord = text.substr(0, space);
    if (!ParseInt(timeWord, entry.time) || entry.time < 0) {
        Fail(number, "'" + timeWord + "' is not a time in milliseconds");
    }
    // After the time, the first word picks the kind and the rest are its arguments; '250 exit'
    // gives the word exit and no arguments.
    std::string rest = space == std::string::npos ? std::string() : text.substr(space + 1);
    std::string word = rest.substr(0, rest.find(' '));
    std::string args = word.size() < rest.size() ? rest.substr(word.size() + 1) : std::string();
    if (word == "yield" || word == "exit") {
        if (!args.empty()) Fail(number, word + " takes nothing");
        entry.kind = word == "yield" ? RecordedEntry::Kind::Yield : RecordedEntry::Kind::Exit;
    } else if (word == "device") {
        if (args != "ok" && args != "none") Fail(number, "device takes ok or none");
        entry.kind = RecordedEntry::Kind::Device;
        entry.ok = args == "ok";
    } else if (word == "load") {
        // The outcome is the last word, so a file name may hold spaces: '120 load a b.wav ok'
        // gives file 'a b.wav'; an empty file name, with the space first, is refused.
        auto last = args.rfind(' ');
        std::string outcome = last == std::string::npos ? std::string() : args.substr(last + 1);
        if (last == 0 || last == std::string::npos || (outcome != "ok" && outcome != "failed")) {
            Fail(number, "load takes FILE ok|failed");
        }
        entry.kind = RecordedEntry::Kind::Load;
        entry.file = args.substr(0, last);
        entry.ok = outcome == "ok";
    } else if (word == "shot" || word == "end") {
        Fail(number, "a recording holds no " + word + " lines");
    } else {
        // Every other line is one of the runner's own script lines.
        std::istringstream in(text);
        std::vector<ScriptLine> parsed;
        try {
            parsed = ParseScript(in);
        } catch (const ScriptError& e) {
            std::string why = e.what();
            // Everything up to the first ': ' of the script parser's message is dropped, and this
            // recording's line number is put in its place.
            Fail(number, why.substr(why.find(": ") + 2));
        }
        // Exactly one script line must come of the text; any other count is refused.
        if (parsed.size() != 1) Fail(number, "not a line of a recording");
        entry.kind = RecordedEntry::Kind::Input;
        entry.input = parsed[0];
        entry.input.lineNumber = number;
    }
    return entry;
}

}  // namespace

Recording ParseRecording(const std::string& text) {
    if (text.empty()) throw RecordingError("the file is empty, not a recording");
    if (text.rfind(kMagic, 0) != 0) throw RecordingError("not a recording");
    if (text.find('\0') != std::string::npos)
        throw RecordingError("not a recording: it holds NUL bytes");
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (;;) {
        auto end = text.find('\n', at);
        // A last line without its line feed was cut short as it was written (a power
        // cut, a full disk): the recording plays to the line before it.
        if (end == std::string::npos) break;
        // The length counted excludes the line feed, and the number reported is that of the line
        // being split.
        if (end - at > kMaxRecordingLineBytes) Fail(static_cast<int>(lines.size()) + 1, TooLong());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (lines.empty()) Fail(1, "cut short: the line has no end");
    Recording recording;
    std::string version = lines[0].substr(kMagic.size());
    int number = 0;
    if (!ParseInt(version, number)) throw RecordingError("not a recording: no version on line 1");
    if (number != kRecordingVersion) {
        throw RecordingError("a recording of version " + version + "; this program plays version " +
                             std::to_string(kRecordingVersion));
    }
    if (!Unescape(HeaderValue(lines, 1, "args"), recording.header.args)) {
        Fail(2, "a backslash that escapes nothing");
    }
    if (!ParseInt(HeaderValue(lines, 2, "bpp"), recording.header.bpp) || recording.header.bpp < 1 ||
        recording.header.bpp > 64) {
        Fail(3, "bpp takes a number from 1 to 64");
    }
    if (!ParseInt(HeaderValue(lines, 3, "clock"), recording.header.clock)) {
        Fail(4, "clock takes a 32-bit reading");
    }
    std::int64_t last = 0;
    bool exited = false;
    for (std::size_t i = 4; i < lines.size(); ++i) {
        int lineNumber = static_cast<int>(i) + 1;
        if (exited) Fail(lineNumber, "a line after the program's exit");
        RecordedEntry entry = ParseEntry(lines[i], lineNumber);
        if (entry.time < last) Fail(lineNumber, "time goes backwards");
        last = entry.time;
        exited = entry.kind == RecordedEntry::Kind::Exit;
        recording.entries.push_back(std::move(entry));
    }
    return recording;
}

Recording ReadRecording(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw RecordingError(std::string("cannot read it: ") + std::strerror(errno));
    // A line at a time: an input that never ends a line, or whose first line is no
    // recording's, is refused at once.
    LineReader reader(fd, kMaxRecordingLineBytes);
    std::string text, line, why;
    int lines = 0;
    // Stops at the first refusal or at the end of input; the file is closed before any refusal is
    // thrown.
    for (bool more = true; more && why.empty();) {
        LineReader::Result result = reader.Next(line);
        if (result == LineReader::Result::Failed) {
            why = std::string("cannot read it: ") + std::strerror(reader.Error());
        } else if (lines == 0 && result != LineReader::Result::End &&
                   !OpensARecording(line, result == LineReader::Result::Line)) {
            why = "not a recording";
        } else if (result == LineReader::Result::TooLong) {
            why = "line " + std::to_string(lines + 1) + ": " + TooLong();
        } else if (result == LineReader::Result::Line) {
            text += line + "\n";
            ++lines;
        } else {
            text += line;  // the bytes after the last line feed, if any
            more = false;
        }
    }
    close(fd);
    if (!why.empty()) throw RecordingError(why);
    // The gathered text still goes through the full parse, which drops an unended last line.
    return ParseRecording(text);
}

std::string InputText(const ScriptLine& line) {
    // Writes an input back in the script's own words; a set line keeps its value after the target,
    // and End, with no target, falls to the bare word.
    switch (line.verb) {
        case Verb::Key:
            return "key " + line.target;
        case Verb::Click:
            return "click " + line.target;
        case Verb::Answer:
            return "answer " + line.target;
        case Verb::Set:
            return "set " + line.target + " " + line.value;
        case Verb::Close:
            return "close " + line.target;
        case Verb::Focus:
            return "focus " + line.target;
        case Verb::Shot:
            return "shot " + line.target;
        case Verb::End:
            break;
    }
    return "end";
}

RecordingWriter::RecordingWriter(std::FILE* out, const RecordingHeader& header) : out_(out) {
    // The header is flushed at once, so even a run that records nothing leaves a whole header in
    // the file.
    out_.Put(std::string(kMagic) + std::to_string(kRecordingVersion));
    out_.Put("args " + Escape(header.args));
    out_.Put("bpp " + std::to_string(header.bpp));
    out_.Put("clock " + std::to_string(header.clock));
    out_.Flush();
}

void RecordingWriter::Put(std::int64_t ms, const std::string& rest, bool flush) {
    out_.Put(std::to_string(ms) + " " + rest);
    // Only yields and the exit flush; input, device and load lines wait in the buffer for the next
    // flush.
    if (flush) out_.Flush();
}

void RecordingWriter::Yield(std::int64_t ms) {
    Put(ms, "yield", true);
}

void RecordingWriter::Input(std::int64_t ms, const ScriptLine& line) {
    Put(ms, InputText(line), false);
}

void RecordingWriter::Device(std::int64_t ms, bool ok) {
    Put(ms, ok ? "device ok" : "device none", false);
}

void RecordingWriter::Load(std::int64_t ms, const std::string& file, bool ok) {
    Put(ms, "load " + file + (ok ? " ok" : " failed"), false);
}

void RecordingWriter::Exit(std::int64_t ms) {
    Put(ms, "exit", true);
}

}  // namespace platform::tape
