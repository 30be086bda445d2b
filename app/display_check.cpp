/*
 * Decides, before Qt starts, whether any platform in the list Qt would try can open a window.
 * DisplayProblem gets that list from -platform, QT_QPA_PLATFORM or the session type, splits it on
 * ';' and asks EntryProblem about each entry in turn, stopping at the first that passes; otherwise
 * it joins every entry's reason with "; ". EntryProblem checks the name against kPlatforms and the
 * plugin file against the given folders. Then, for xcb, it connects to the X display through
 * XDisplayProblem on a detached thread bounded by kDisplayPatience; for Wayland, it connects to
 * the compositor's socket. A working X connection goes into the caller's HeldDisplay when one is
 * given.
 */
#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

namespace app {
namespace {

struct Platform {
    const char* name;
    const char* pluginFile;
};

// Looked up by exact name; a name missing here is refused, whatever plugins are installed.
constexpr std::array<Platform, 6> kPlatforms = {{{"xcb", "libqxcb.so"},
                                                 {"wayland", "libqwayland-generic.so"},
                                                 {"wayland-egl", "libqwayland-egl.so"},
                                                 {"offscreen", "libqoffscreen.so"},
                                                 {"minimal", "libqminimal.so"},
                                                 {"vnc", "libqvnc.so"}}};

// Keeps empty pieces: "a;;b" gives "a", "" and "b", a trailing ';' gives a last "", and "" gives
// one "". DisplayProblem skips the empty ones.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The value of a Qt command-line option given as "-name VALUE" or "--name VALUE".
std::optional<std::string> Option(const std::vector<std::string>& args, const std::string& name) {
    // The last occurrence wins; a name given as the last argument, with no value after it, is
    // ignored.
    std::optional<std::string> value;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "-" + name || args[i] == "--" + name) value = args[i + 1];
    return value;
}

// The platform list Qt would try, as Qt 6 chooses it.
std::string PlatformList(const Environment& environment, const std::vector<std::string>& args) {
    // An option given with an empty value returns "", which leaves DisplayProblem no entries, so
    // it reports that there is no platform.
    if (auto given = Option(args, "platform")) return *given;
    std::string list = environment("QT_QPA_PLATFORM").value_or("");
    if (!list.empty()) return list;
    // Unset or empty: the session's kind decides, falling back to xcb (Qt 6.4).
    if (environment("XDG_SESSION_TYPE").value_or("") == "wayland") return "wayland;xcb";
    return "xcb";
}

// Readable in any one of the folders is enough.
bool Installed(const Platform& platform, const std::vector<std::string>& pluginDirs) {
    return std::any_of(pluginDirs.begin(), pluginDirs.end(), [&](const std::string& dir) {
        return access((dir + "/" + platform.pluginFile).c_str(), R_OK) == 0;
    });
}

// Fills `path` with the socket to test, or leaves it empty when a connection is handed over and
// there is nothing to test. For example, with WAYLAND_DISPLAY unset and XDG_RUNTIME_DIR "/r", the
// path becomes "/r/wayland-0".
std::string WaylandSocketProblem(const Environment& environment, std::string& path) {
    if (environment("WAYLAND_SOCKET")) return {};  // a connection handed over ready-made
    std::string name = environment("WAYLAND_DISPLAY").value_or("");
    if (name.empty()) name = "wayland-0";
    if (name[0] == '/') {
        path = name;
        return {};
    }
    std::string runtime = environment("XDG_RUNTIME_DIR").value_or("");
    if (runtime.empty())
        return "no Wayland display to open a window on (XDG_RUNTIME_DIR is not set)";
    path = runtime + "/" + name;
    return {};
}

// A connection to an X display, made on a thread of its own: xcb_connect waits
// without end for a server that accepts and never answers, and the check does not.
struct Attempt {
    // Guards every field; the thread and the check share the Attempt through a shared_ptr, so it
    // outlives whichever side leaves first.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;  // the check stopped waiting; the thread closes what it gets
    xcb_connection_t* connection = nullptr;
    int screen = 0;
};

// What is wrong with opening on `entry` (one name of the list, options after ':').
std::string EntryProblem(const std::string& entry, const Environment& environment,
                         const std::vector<std::string>& args,
                         const std::vector<std::string>& pluginDirs, HeldDisplay* held) {
    // Everything before the first ':', or the whole entry when there is none: "xcb:x" gives "xcb".
    std::string name = entry.substr(0, entry.find(':'));
    auto platform = std::find_if(kPlatforms.begin(), kPlatforms.end(),
                                 [&](const Platform& p) { return name == p.name; });
    if (platform == kPlatforms.end()) {
        return "cannot open a window on the platform '" + name +
               "': Jonglara opens on xcb, wayland, wayland-egl, offscreen, minimal or vnc";
    }
    if (!Installed(*platform, pluginDirs)) {
        return "cannot open a window on " + name + ": Qt's " + platform->pluginFile +
               " is not installed";
    }
    if (name == "xcb") {
        // A -display option beats DISPLAY.
        std::string display = Option(args, "display").value_or(environment("DISPLAY").value_or(""));
        if (display.empty()) return "no display to open a window on (DISPLAY is not set)";
        return XDisplayProblem(display, held);
    }
    // A prefix test, so both wayland and wayland-egl come here.
    if (name.rfind("wayland", 0) == 0) {
        std::string path;
        if (std::string problem = WaylandSocketProblem(environment, path); !problem.empty()) {
            return problem;
        }
        // An empty path means WAYLAND_SOCKET was set, so the entry passes.
        return path.empty() ? "" : WaylandProblem(path);
    }
    // offscreen, minimal and vnc need no display: an installed plugin is enough.
    return {};
}

}  // namespace

struct HeldDisplay::Connection {
    xcb_connection_t* connection;
};

HeldDisplay::HeldDisplay() = default;

HeldDisplay::~HeldDisplay() {
    Release();
}

// Can be called again: after the reset there is nothing to close. The destructor relies on this.
void HeldDisplay::Release() {
    if (connection_) xcb_disconnect(connection_->connection);
    connection_.reset();
}

std::string XDisplayProblem(const std::string& name, HeldDisplay* held) {
    auto attempt = std::make_shared<Attempt>();
    // The thread holds its own copy of `attempt`, so the state stays alive after a timeout returns
    // from this function.
    std::thread([attempt, name] {
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(name.c_str(), &screen);
        // The lock is taken only after xcb_connect returns, so the slow connect never holds it; an
        // abandoned result is closed here, since nobody will read it.
        std::lock_guard lock(attempt->mutex);
        if (attempt->abandoned) {
            xcb_disconnect(connection);
            return;
        }
        attempt->connection = connection;
        attempt->screen = screen;
        attempt->finished = true;
        attempt->done.notify_one();
    }).detach();
    std::unique_lock lock(attempt->mutex);
    // The predicate covers a notification sent before the wait begins. On timeout, `finished` was
    // false under the lock, so setting `abandoned` under that same lock means the thread sees it
    // and closes its connection.
    if (!attempt->done.wait_for(lock, kDisplayPatience, [&] { return attempt->finished; })) {
        attempt->abandoned = true;
        return "the display " + name + " does not answer (waited " +
               std::to_string(kDisplayPatience.count()) + " s)";
    }
    xcb_connection_t* connection = attempt->connection;
    std::string problem;
    // A parse error means the name itself is malformed; any other error means the server could not
    // be reached.
    if (int error = xcb_connection_has_error(connection)) {
        problem = error == XCB_CONN_CLOSED_PARSE_ERR ? "'" + name + "' is not an X display name"
                                                     : "cannot reach the display " + name;
    } else if (attempt->screen >= xcb_setup_roots_length(xcb_get_setup(connection))) {
        problem = "the display " + name + " has no screen " + std::to_string(attempt->screen);
    }
    // Only a connection without a problem is kept; any connection held before it is closed first.
    if (problem.empty() && held) {
        held->Release();
        held->connection_ = std::make_unique<HeldDisplay::Connection>(connection);
    } else {
        xcb_disconnect(connection);
    }
    return problem;
}

std::string WaylandProblem(const std::string& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating NUL as well, hence >=.
    if (socketPath.size() >= sizeof address.sun_path) {
        return "cannot reach the Wayland display " + socketPath + ": the path is too long";
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return "cannot reach the Wayland display " + socketPath + ": no socket";
    int result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Saved before close(), which may change errno.
    int error = errno;
    close(fd);
    if (result != 0) {
        return "cannot reach the Wayland display " + socketPath + ": " + std::strerror(error);
    }
    return {};
}

std::string DisplayProblem(const Environment& environment, const std::vector<std::string>& args,
                           const std::vector<std::string>& pluginDirs, HeldDisplay* held) {
    std::string list = PlatformList(environment, args);
    std::vector<std::string> entries = Split(list, ';');
    // Qt falls back along a list to the next platform whenever one cannot start.
    std::string problems;
    for (const std::string& entry : entries) {
        // Empty pieces come from ";;" or a trailing ';'.
        if (entry.empty()) continue;
        std::string problem = EntryProblem(entry, environment, args, pluginDirs, held);
        if (problem.empty()) return {};
        // Both entries of "wayland;xcb" failing give "reason one; reason two".
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    return problems.empty() ? "no platform to open a window on (QT_QPA_PLATFORM='" + list + "')"
                            : problems;
}

}  // namespace app
