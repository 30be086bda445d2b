#include "platform/tape/line_file.h"

#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform::tape {
namespace {

// Where the last whole line of the first `size` bytes of the file ends.
off_t LastLineEnd(int fd, off_t size) {
    char buffer[4096];
    for (off_t end = size; end > 0;) {
        off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        ssize_t n = pread(fd, buffer, static_cast<std::size_t>(end - start), start);
        if (n <= 0) return 0;
        for (ssize_t i = n; i > 0; --i)
            if (buffer[i - 1] == '\n') return start + i;
        end = start;
    }
    return 0;
}

}  // namespace

LineFile::LineFile(std::FILE* out) : out_(out) {}

bool LineFile::Put(std::string_view line) {
    if (error_ != 0) return false;
    if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() ||
        std::fputc('\n', out_) == EOF)
        return Fail();
    return true;
}

bool LineFile::Flush() {
    if (error_ != 0) return false;
    if (std::fflush(out_) != 0 || std::ferror(out_)) return Fail();
    return true;
}

bool LineFile::Fail() {
    error_ = errno != 0 ? errno : EIO;
    // Part of a line may be out: a file goes back to its last whole line, and what
    // is still buffered is dropped unwritten.
    int fd = fileno(out_);
    struct stat file {};
    if (fd >= 0 && fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        off_t cut = LastLineEnd(fd, file.st_size);
        if (ftruncate(fd, cut) == 0) lseek(fd, cut, SEEK_SET);
    }
    __fpurge(out_);
    errno = error_;
    return false;
}

}  // namespace platform::tape
