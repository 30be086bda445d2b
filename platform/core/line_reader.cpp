/*
 * Hands out the input a line at a time: Next takes lines from a buffer of bytes not yet taken, and
 * reads another 64 KiB block only when that buffer holds no line feed.
 */
#include "platform/core/line_reader.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

LineReader::Result LineReader::Next(std::string& line) {
    constexpr std::size_t kBlock = 65536;
    std::size_t searched = at_;
    for (;;) {
        std::size_t end = buffer_.find('\n', searched);
        std::size_t held = (end == std::string::npos ? buffer_.size() : end) - at_;
        // A line past the bound is reported even before its line feed is read.
        if (held > maxLine_) {
            line = buffer_.substr(at_, maxLine_);
            return Result::TooLong;
        }
        if (end != std::string::npos) {
            line = buffer_.substr(at_, end - at_);
            at_ = end + 1;
            return Result::Line;
        }
        if (ended_) {
            if (at_ == buffer_.size()) return Result::End;
            line = buffer_.substr(at_);
            at_ = buffer_.size();
            return Result::Unended;
        }
        buffer_.erase(0, at_);
        at_ = 0;
        // The bytes already held have no line feed, so the next search starts in the new block.
        searched = buffer_.size();
        buffer_.resize(searched + kBlock);
        ssize_t n = read(fd_, buffer_.data() + searched, kBlock);
        while (n < 0 && errno == EINTR)
            n = read(fd_, buffer_.data() + searched, kBlock);
        // The buffer keeps only the bytes the read returned, none on a failure.
        buffer_.resize(searched + static_cast<std::size_t>(n > 0 ? n : 0));
        if (n < 0) {
            error_ = errno;
            return Result::Failed;
        }
        if (n == 0) ended_ = true;
    }
}

}  // namespace platform
