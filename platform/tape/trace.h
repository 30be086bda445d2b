// The sim's output: one JSON object per line, each with the time "t" in ms since
// the run's start.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/tape/line_file.h"

namespace platform::tape {

// Builds one trace line, fields in the order they are added.
class TraceLine {
  public:
    explicit TraceLine(std::int64_t t);
    TraceLine& Add(std::string_view key, std::string_view text);
    TraceLine& Add(std::string_view key, const char* text) {
        return Add(key, std::string_view(text));
    }
    TraceLine& Add(std::string_view key, std::int64_t number);
    TraceLine& Add(std::string_view key, int number) { return Add(key, std::int64_t{number}); }
    TraceLine& Add(std::string_view key, bool flag);
    // A single, written with 9 significant digits so that it reads back the same.
    TraceLine& AddSingle(std::string_view key, float value);
    // An already formatted JSON value.
    TraceLine& AddRaw(std::string_view key, std::string_view json);
    std::string Text() const { return text_ + "}"; }

  private:
    void Key(std::string_view key);
    std::string text_;
};

std::string JsonString(std::string_view text);
std::string JsonSingle(float value);

// Writes trace lines, a whole line at a time (line_file.h).
class TraceWriter {
  public:
    explicit TraceWriter(std::FILE* out) : out_(out) {}
    // Each returns false when the line or what is buffered could not be written
    // (a full disk, a closed output), with errno saying why.
    bool Write(const TraceLine& line) { return out_.Put(line.Text()); }
    bool Flush() { return out_.Flush(); }

  private:
    LineFile out_;
};

}  // namespace platform::tape
