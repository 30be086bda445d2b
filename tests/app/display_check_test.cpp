// The game's check of its display, made before Qt is asked to open one: every
// display it cannot open gets one line and status 1, never Qt's abort.
#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

// A Unix socket at `path`: listening, or (stale) left behind by a server that is gone.
int BindSocket(const std::string& path, bool listening) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
    if (listening) {
        listen(fd, 4);
        return fd;
    }
    close(fd);
    return 0;
}

// A runtime folder with a live and a stale Wayland socket, and a plugin folder
// holding every platform plugin the game opens on.
class DisplayCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/jonglara-display-XXXXXX";
        root_ = mkdtemp(name);
        std::filesystem::create_directory(root_ + "/plugins");
        for (const char* file : {"libqxcb.so", "libqwayland-generic.so", "libqwayland-egl.so",
                                 "libqoffscreen.so", "libqminimal.so", "libqvnc.so"})
            std::ofstream(root_ + "/plugins/" + file) << "";
        live_ = BindSocket(root_ + "/wayland-live", true);
        ASSERT_GE(live_, 0);
        ASSERT_EQ(BindSocket(root_ + "/wayland-stale", false), 0);
    }
    void TearDown() override {
        close(live_);
        std::filesystem::remove_all(root_);
    }

    std::string Problem(std::map<std::string, std::string> settings,
                        std::vector<std::string> args = {}, bool withPlugins = true) {
        for (auto& [name, value] : settings)
            if (value == "RUNTIME") value = root_;
        app::Environment environment = [&](const std::string& name) {
            auto found = settings.find(name);
            return found == settings.end() ? std::nullopt
                                           : std::optional<std::string>(found->second);
        };
        std::vector<std::string> dirs = {root_ + "/nowhere"};
        if (withPlugins) dirs.push_back(root_ + "/plugins");
        return app::DisplayProblem(environment, args, dirs);
    }

    std::string root_;
    int live_ = -1;
};

TEST_F(DisplayCheck, OpensWhereADisplayAnswersOrNoneIsNeeded) {
    EXPECT_EQ(Problem({{"QT_QPA_PLATFORM", "offscreen"}}), "");
    EXPECT_EQ(Problem({{"QT_QPA_PLATFORM", "minimal:enable_fonts"}}), "");
    EXPECT_EQ(Problem({{"QT_QPA_PLATFORM", "vnc"}}), "");
    EXPECT_EQ(Problem({{"QT_QPA_PLATFORM", "wayland"},
                       {"XDG_RUNTIME_DIR", "RUNTIME"},
                       {"WAYLAND_DISPLAY", "wayland-live"}}),
              "");
    EXPECT_EQ(Problem({{"XDG_SESSION_TYPE", "wayland"},
                       {"XDG_RUNTIME_DIR", "RUNTIME"},
                       {"WAYLAND_DISPLAY", "wayland-live"}}),
              "");
    EXPECT_EQ(
        Problem({{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", root_ + "/wayland-live"}}),
        "");
    // Along a list, Qt goes on to the next platform when one cannot start.
    EXPECT_EQ(Problem({{"QT_QPA_PLATFORM", "xcb;offscreen"}}), "");
    EXPECT_EQ(Problem({{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}), "");
}

struct Refused {
    const char* name;
    std::map<std::string, std::string> settings;
    std::vector<std::string> args;
    const char* mentions;
};

class DisplayRefusals : public DisplayCheck, public ::testing::WithParamInterface<Refused> {};

TEST_P(DisplayRefusals, SayWhatIsWrong) {
    std::string problem = Problem(GetParam().settings, GetParam().args);
    EXPECT_NE(problem.find(GetParam().mentions), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayRefusals,
    ::testing::Values(
        Refused{"NoDisplay", {}, {}, "DISPLAY is not set"},
        Refused{"EmptyPlatformIsTheDefault", {{"QT_QPA_PLATFORM", ""}}, {}, "DISPLAY is not set"},
        Refused{"XDisplayNobodyServes", {{"DISPLAY", "localhost:5"}}, {}, "cannot reach"},
        Refused{"GarbageDisplayName", {{"DISPLAY", "garbage"}}, {}, "not an X display name"},
        Refused{"DisplayOptionWins", {{"DISPLAY", ":0"}}, {"-display", "garbage"}, "garbage"},
        Refused{"UnknownPlatform", {{"QT_QPA_PLATFORM", "bogus"}}, {}, "'bogus'"},
        Refused{"BareFramebuffer", {{"QT_QPA_PLATFORM", "eglfs"}}, {}, "'eglfs'"},
        Refused{"PlatformOptionWins",
                {{"QT_QPA_PLATFORM", "offscreen"}},
                {"--platform", "bogus"},
                "'bogus'"},
        Refused{"OnlySeparators", {{"QT_QPA_PLATFORM", ";;"}}, {}, "no platform"},
        Refused{"NoCompositor",
                {{"QT_QPA_PLATFORM", "wayland"},
                 {"XDG_RUNTIME_DIR", "RUNTIME"},
                 {"WAYLAND_DISPLAY", "wayland-none"}},
                {},
                "cannot reach the Wayland display"},
        Refused{"StaleCompositorSocket",
                {{"QT_QPA_PLATFORM", "wayland"},
                 {"XDG_RUNTIME_DIR", "RUNTIME"},
                 {"WAYLAND_DISPLAY", "wayland-stale"}},
                {},
                "Connection refused"},
        Refused{"WaylandWithoutRuntimeFolder",
                {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-live"}},
                {},
                "XDG_RUNTIME_DIR is not set"},
        // A Wayland session falls back to xcb; when neither opens, both are named.
        Refused{"WaylandSessionWithNeither",
                {{"XDG_SESSION_TYPE", "wayland"},
                 {"XDG_RUNTIME_DIR", "RUNTIME"},
                 {"WAYLAND_DISPLAY", "nothing"}},
                {},
                "Wayland display"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DisplayCheck, APlatformWhosePluginIsMissingIsRefused) {
    std::string problem = Problem({{"QT_QPA_PLATFORM", "offscreen"}}, {}, false);
    EXPECT_NE(problem.find("libqoffscreen.so is not installed"), std::string::npos) << problem;
}

// The game itself, started as a user would, on displays it cannot open.
struct Start {
    const char* name;
    std::string settings;  // for env(1)
};

class GameStart : public ::testing::TestWithParam<Start> {};

// Runs the game with a clean display environment plus `settings`; returns its
// status and what it wrote.
int RunGame(const std::string& settings, std::string& output) {
    std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM "
        "-u XDG_SESSION_TYPE " +
        settings + " timeout -s KILL 60 " JONGLARA_GAME " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(GameStart, SaysWhyInOneLineAndEndsWithOne) {
    std::string output;
    int status = RunGame(GetParam().settings, output);
    EXPECT_EQ(status, 1) << output;
    EXPECT_EQ(output.rfind("jonglara: ", 0), 0u) << output;
    EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, GameStart,
    ::testing::Values(Start{"NoDisplay", ""},
                      Start{"TcpDisplayNobodyServes", "DISPLAY=localhost:5"},
                      Start{"GarbageDisplay", "DISPLAY=garbage"},
                      Start{"EmptyPlatform", "QT_QPA_PLATFORM="},
                      Start{"BogusPlatform", "QT_QPA_PLATFORM=bogus"},
                      Start{"WaylandDisplayWithoutCompositor",
                            "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nothing"},
                      Start{"WaylandPlatformWithoutCompositor",
                            "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nothing"}),
    [](const auto& test) { return std::string(test.param.name); });

// A local X display whose socket file outlived its server.
TEST(GameStartOnX, AStaleSocketFileIsNoDisplay) {
    const std::string dir = "/tmp/.X11-unix";
    bool madeDir = mkdir(dir.c_str(), 01777) == 0;
    if (madeDir) chmod(dir.c_str(), 01777);
    int number = 600;
    while (number < 1000 && access((dir + "/X" + std::to_string(number)).c_str(), F_OK) == 0)
        ++number;
    std::string socketPath = dir + "/X" + std::to_string(number);
    ASSERT_EQ(BindSocket(socketPath, false), 0) << socketPath;
    std::string output;
    int status = RunGame("DISPLAY=:" + std::to_string(number), output);
    unlink(socketPath.c_str());
    if (madeDir) rmdir(dir.c_str());
    EXPECT_EQ(status, 1) << output;
    EXPECT_NE(output.find("cannot reach the display :" + std::to_string(number)), std::string::npos)
        << output;
}

}  // namespace
