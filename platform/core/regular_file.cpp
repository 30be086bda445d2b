#include "platform/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

namespace platform {
namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Opens the regular file at `path` of at most `limit` bytes; returns -1 with `why`
// set when it cannot, else the descriptor, with `info` its status.
int OpenRegularFile(const std::string& path, std::uint64_t limit, struct stat& info,
                    std::string& why) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that never comes.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    if (fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "it is " + KindOf(info.st_mode) + ", not a file";
    } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
        why = "it holds " + std::to_string(info.st_size) + " bytes, more than the " +
              std::to_string(limit) + " a file may";
    }
    if (why.empty()) return fd;
    close(fd);
    return -1;
}

// Reads into `bytes` up to their size or the file's end; returns how much it read,
// with `why` set on an error.
std::size_t ReadInto(int fd, std::span<std::byte> bytes, std::string& why) {
    std::size_t at = 0;
    while (at < bytes.size() && why.empty()) {
        ssize_t n = read(fd, bytes.data() + at, bytes.size() - at);
        if (n == 0) break;
        if (n < 0) {
            if (errno != EINTR) why = std::strerror(errno);
            continue;
        }
        at += static_cast<std::size_t>(n);
    }
    return at;
}

}  // namespace

bool ReadRegularFile(const std::string& path, std::uint64_t limit, std::vector<std::byte>& bytes,
                     std::string& why) {
    bytes.clear();
    struct stat info {};
    int fd = OpenRegularFile(path, limit, info, why);
    if (fd < 0) return false;
    // Read into room of the file's size, then to its end through a small probe:
    // a file that grew since it was measured is still read whole (never more than
    // the limit), and one that did not is never moved to larger room, which would
    // copy it and hold it twice for a moment.
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t at = ReadInto(fd, bytes, why);
    while (why.empty() && at == bytes.size()) {
        std::byte probe[4096];
        std::size_t n = ReadInto(fd, probe, why);
        if (n == 0) break;
        if (at + n > limit) {
            why = "it grew past the " + std::to_string(limit) + " bytes a file may hold";
            break;
        }
        bytes.insert(bytes.end(), probe, probe + n);
        at += n;
    }
    bytes.resize(at);
    close(fd);
    if (!why.empty()) bytes.clear();
    return why.empty();
}

bool ReadRegularFileHead(const std::string& path, std::uint64_t limit, std::size_t headBytes,
                         std::vector<std::byte>& head, std::uint64_t& size, std::string& why) {
    head.clear();
    struct stat info {};
    int fd = OpenRegularFile(path, limit, info, why);
    if (fd < 0) return false;
    size = static_cast<std::uint64_t>(info.st_size);
    head.resize(std::min<std::size_t>(headBytes, static_cast<std::size_t>(info.st_size)));
    head.resize(ReadInto(fd, head, why));
    close(fd);
    if (!why.empty()) head.clear();
    return why.empty();
}

}  // namespace platform
