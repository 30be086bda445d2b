// A file written a whole line at a time, for the trace and the recording. A write
// that fails part way (a full disk) cuts a file back to its last whole line, and
// nothing more is written to it; the run ends between lines (run_end.h), so what
// it leaves ends on a whole line whatever stops it.
#pragma once

#include <cstdio>
#include <string_view>

namespace platform::tape {

class LineFile {
  public:
    explicit LineFile(std::FILE* out);

    // Takes one line, without its line feed; it goes out at the next flush, or
    // sooner. False once a write has failed.
    bool Put(std::string_view line);
    // Everything taken so far, out to the file. False once a write has failed.
    bool Flush();
    bool Healthy() const { return error_ == 0; }
    // What the failed write said (an errno value), 0 while healthy.
    int Error() const { return error_; }

  private:
    bool Fail();

    std::FILE* out_;
    int error_ = 0;
};

}  // namespace platform::tape
