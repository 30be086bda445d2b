// The runner's script lines performed: inputs through their resolution, a shot
// written as a PNG of the active window, the end.
#include <QBuffer>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/sim/sim_backend.h"
#include "platform/tape/input.h"

namespace platform::sim {
namespace {

// Writes `bytes` to the file at `path`, replacing it; returns ": why" when it
// cannot. Never into the trace itself: standard output named by another path
// (/dev/stdout, or the file the trace is redirected to) is left alone. Only into a
// regular file or a new one, and never waiting: a FIFO without a reader would
// hold the run forever.
std::string WriteWhole(const std::string& path, const QByteArray& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return std::string(": ") + std::strerror(errno);
    struct stat file {
    }, trace{};
    if (fstat(fd, &file) == 0 && fstat(STDOUT_FILENO, &trace) == 0 && file.st_dev == trace.st_dev &&
        file.st_ino == trace.st_ino) {
        close(fd);
        return ": it is the trace's output";
    }
    if (!S_ISREG(file.st_mode)) {
        close(fd);
        return ": it is not a regular file";
    }
    std::string why;
    if (ftruncate(fd, 0) != 0 && errno != EINVAL) why = std::string(": ") + std::strerror(errno);
    for (qsizetype at = 0; why.empty() && at < bytes.size();) {
        ssize_t n = write(fd, bytes.constData() + at, static_cast<std::size_t>(bytes.size() - at));
        if (n > 0) {
            at += n;
        } else if (n < 0 && errno != EINTR) {
            why = std::string(": ") + std::strerror(errno);
        }
    }
    if (close(fd) != 0 && why.empty()) why = std::string(": ") + std::strerror(errno);
    return why;
}

}  // namespace

void SimBackend::Perform(const tape::ScriptLine& line) {
    std::string why;
    switch (line.verb) {
        case tape::Verb::Shot:
            why = Shot(line.target);
            break;
        case tape::Verb::End:
            Finish("script");
        default: {
            tape::InputAction action = tape::ResolveInput(*this, line);
            why = action.why;
            if (why.empty()) action.apply();
        }
    }
    if (!why.empty()) {
        Write(Line().Add("event", "ignored").Add("line", line.lineNumber).Add("why", why));
    }
}

std::string SimBackend::Shot(const std::string& path) {
    QWidget* window = ActiveWindow();
    if (!window) return "no window is open";
    // The file gets exactly the path's bytes: a file name is bytes, which a QString
    // could not carry (a byte that is not UTF-8 would be replaced), and a NUL would
    // cut the name short and write another file.
    if (path.find('\0') != std::string::npos) return "cannot write " + path + ": a NUL in the path";
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!window->grab().toImage().save(&buffer, "PNG")) return "cannot encode the shot";
    if (std::string why = WriteWhole(path, png); !why.empty()) return "cannot write " + path + why;
    return {};
}

}  // namespace platform::sim
