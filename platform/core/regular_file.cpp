#include "platform/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

bool ReadRegularFile(const std::string& path, std::uint64_t limit, std::vector<std::byte>& bytes,
                     std::string& why) {
    bytes.clear();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "it is " + KindOf(info.st_mode) + ", not a file";
    } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
        why = "it holds " + std::to_string(info.st_size) + " bytes, more than the " +
              std::to_string(limit) + " a file may";
    } else {
        // Read into room of the file's size, then to its end through a small probe:
        // a file that grew since it was measured is still read whole (never more
        // than the limit), and one that did not is never moved to larger room, which
        // would copy it and hold it twice for a moment.
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t at = 0;
        while (why.empty()) {
            std::byte probe[4096];
            const bool full = at == bytes.size();
            ssize_t n = full ? read(fd, probe, sizeof probe)
                             : read(fd, bytes.data() + at, bytes.size() - at);
            if (n == 0) break;
            if (n < 0) {
                if (errno != EINTR) why = std::strerror(errno);
                continue;
            }
            if (full) {
                if (at + static_cast<std::size_t>(n) > limit) {
                    why = "it grew past the " + std::to_string(limit) + " bytes a file may hold";
                    break;
                }
                bytes.insert(bytes.end(), probe, probe + n);
            }
            at += static_cast<std::size_t>(n);
        }
        bytes.resize(at);
    }
    close(fd);
    if (!why.empty()) bytes.clear();
    return why.empty();
}

}  // namespace platform
