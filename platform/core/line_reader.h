// Reads a file a line at a time with a bound on a line's length: an input that
// never ends a line (/dev/zero, a stray binary file) is found out at once, and
// never holds more than one line and one block in memory.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

class LineReader {
  public:
    enum class Result {
        Line,     // a line, without its line feed
        Unended,  // the bytes after the last line feed, at the end of the input
        End,      // the end of the input
        TooLong,  // more than the bound without a line feed (`line` holds the bound's worth)
        Failed,   // a read error (Error() says which)
    };

    // Reads `fd`, which it does not close; no line may hold more than `maxLine` bytes.
    LineReader(int fd, std::size_t maxLine) : fd_(fd), maxLine_(maxLine) {}
    Result Next(std::string& line);
    int Error() const { return error_; }

  private:
    int fd_;
    std::size_t maxLine_;
    std::string buffer_;  // read but not yet taken, from `at_`
    std::size_t at_ = 0;
    bool ended_ = false;
    int error_ = 0;
};

}  // namespace platform
