// Whether the game can open its windows, asked before Qt is: Qt aborts the process
// when its platform cannot start, and the game says what is wrong in one line
// instead.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

// How long the check waits for an X display that accepts a connection to answer it.
constexpr std::chrono::seconds kDisplayPatience{5};

// The X connection the check made, held open until Qt has made its own: an X
// server resets when its last client leaves, and a reset between the check and
// Qt's connection would drop Qt's as it comes.
class HeldDisplay {
  public:
    HeldDisplay();
    ~HeldDisplay();
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;
    // Closes the connection, if one is held.
    void Release();

  private:
    friend std::string XDisplayProblem(const std::string&, HeldDisplay*);
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

// The environment variable NAME's value, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The platforms the game opens on: the two kinds of desktop, and the screenless
// ones used for testing and remote runs. Any other (eglfs, linuxfb: a bare
// framebuffer, with no window manager) is refused.
//   name        the platform plugin's file
//   xcb         libqxcb.so
//   wayland     libqwayland-generic.so
//   wayland-egl libqwayland-egl.so
//   offscreen   libqoffscreen.so
//   minimal     libqminimal.so
//   vnc         libqvnc.so
//
// Works out the platforms Qt would try, in its order (-platform or QT_QPA_PLATFORM,
// else "wayland;xcb" in a Wayland session, else xcb), and returns "" when one
// of them is installed (a plugin file in one of `pluginDirs`) and, for xcb and
// Wayland, its display answers a connection. Otherwise returns what is wrong with
// the first of them, as one line. The X connection that answered goes to `held`,
// when given.
std::string DisplayProblem(const Environment& environment, const std::vector<std::string>& args,
                           const std::vector<std::string>& pluginDirs, HeldDisplay* held = nullptr);

// Whether the X display `name` (as in DISPLAY: [host]:N[.S]) accepts a client and
// answers within kDisplayPatience: returns "" or what is wrong. The connection
// goes to `held`, when given, and is closed otherwise.
std::string XDisplayProblem(const std::string& name, HeldDisplay* held = nullptr);

// Whether a Wayland compositor listens on `socketPath`: returns "" or what is wrong.
std::string WaylandProblem(const std::string& socketPath);

}  // namespace app
