// The game's check of its display, made before Qt is asked to open one: every
// display it cannot open gets one line and status 1, never Qt's abort.
#include "app/display_check.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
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

// The platforms that need no screen start the game: it is still running, with no
// message but Qt's notes about the platform, when it is stopped.
TEST(GameStartWithoutAScreen, RunsOnEveryScreenlessPlatform) {
    for (const char* platform : {"offscreen", "minimal"}) {
        std::string output;
        int status = RunGame(std::string("QT_QPA_PLATFORM=") + platform +
                                 " SDL_AUDIODRIVER=dummy timeout --preserve-status -s TERM 4",
                             output);
        EXPECT_TRUE(status == 124 || status == 128 + SIGTERM)
            << platform << ": " << status << " " << output;
        EXPECT_EQ(output.find("terminate called"), std::string::npos) << platform << ": " << output;
        EXPECT_EQ(output.find("jonglara: "), std::string::npos) << platform << ": " << output;
    }
}

// A local display number from 600 on whose socket file in `dir` is free; the
// folder is made when there is none (`madeDir` says so, for the clean-up).
int FreeDisplayNumber(const std::string& dir, bool& madeDir) {
    madeDir = mkdir(dir.c_str(), 01777) == 0;
    if (madeDir) chmod(dir.c_str(), 01777);
    int number = 600;
    while (number < 1000 && access((dir + "/X" + std::to_string(number)).c_str(), F_OK) == 0)
        ++number;
    return number;
}

// A local X display whose socket file outlived its server.
TEST(GameStartOnX, AStaleSocketFileIsNoDisplay) {
    const std::string dir = "/tmp/.X11-unix";
    bool madeDir = false;
    int number = FreeDisplayNumber(dir, madeDir);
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

// A local X display that accepts a connection and never answers it: the game
// waits a few seconds, not for ever.
TEST(GameStartOnX, ADisplayThatNeverAnswersGetsOneLine) {
    const std::string dir = "/tmp/.X11-unix";
    bool madeDir = false;
    int number = FreeDisplayNumber(dir, madeDir);
    std::string socketPath = dir + "/X" + std::to_string(number);
    int listening = BindSocket(socketPath, true);  // the connection waits in its backlog
    ASSERT_GT(listening, 0) << socketPath;
    std::string output;
    int status = RunGame("DISPLAY=:" + std::to_string(number), output);
    close(listening);
    unlink(socketPath.c_str());
    if (madeDir) rmdir(dir.c_str());
    EXPECT_EQ(status, 1) << output;
    EXPECT_EQ(output, "jonglara: the display :" + std::to_string(number) +
                          " does not answer (waited 5 s)\n");
}

// A bare X server, started without -noreset, resets whenever its last client
// leaves. The game is its only client: the display check's connection must not
// leave before Qt's has come, or Qt finds the server resetting and gives up.
class BareServer : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/jonglara-bare-XXXXXX";
        folder_ = mkdtemp(name);
        // A display number of its own, away from the usual ones; another server may
        // take it first, so a few are tried.
        int number = 700 + getpid() % 200;
        for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt, ++number) {
            while (access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0 ||
                   access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0)
                ++number;
            if (StartServer(number)) display_ = ":" + std::to_string(number);
        }
        ASSERT_FALSE(display_.empty()) << "Xvfb did not start (scripts/setup installs it)";
    }

    // Starts Xvfb on display `number`; true once it takes clients.
    bool StartServer(int number) {
        int ready[2];
        if (pipe(ready) != 0) return false;
        server_ = fork();
        if (server_ == 0) {
            close(ready[0]);
            int said = open((folder_ + "/xvfb.err").c_str(), O_WRONLY | O_CREAT, 0600);
            dup2(said, STDERR_FILENO);
            std::string display = ":" + std::to_string(number), fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-nolisten", "tcp",
                   "-screen", "0", "640x480x16", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display's number once it takes clients.
        pollfd wait{ready[0], POLLIN, 0};
        char written[16] = {};
        bool started = poll(&wait, 1, 30000) == 1 && read(ready[0], written, sizeof written) > 0;
        // It writes the number again after each reset, and ends when it cannot.
        readyFd_ = ready[0];
        if (!started) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
            server_ = -1;
            close(readyFd_);
            readyFd_ = -1;
        }
        return started;
    }

    void TearDown() override {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        if (readyFd_ >= 0) close(readyFd_);
        std::filesystem::remove_all(folder_);
    }

    // Starts the game on the display and ends it once it runs: its recording holds
    // a yield. Returns "" when it came up, or how it ended instead.
    std::string StartOnce() {
        std::string recording = folder_ + "/run.txt", errors = folder_ + "/errors.txt";
        std::remove(recording.c_str());
        pid_t game = fork();
        if (game == 0) {
            for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                                     "XDG_SESSION_TYPE", "XAUTHORITY"})
                unsetenv(name);
            setenv("DISPLAY", display_.c_str(), 1);
            int out = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDERR_FILENO);
            execl(JONGLARA_GAME, JONGLARA_GAME, "--record", recording.c_str(), "nosound",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        for (int i = 0; i < 3000; ++i) {
            if (waitpid(game, &status, WNOHANG) == game) {
                std::string said = ReadAll(errors);
                bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 1 &&
                             said.rfind("jonglara: ", 0) == 0 && said.find('\n') == said.size() - 1;
                std::string how = WIFSIGNALED(status)
                                      ? "killed by signal " + std::to_string(WTERMSIG(status))
                                      : "status " + std::to_string(WEXITSTATUS(status));
                return (clean ? "clean: " : how + ": ") + said;
            }
            if (ReadAll(recording).find(" yield\n") != std::string::npos) {
                kill(game, SIGTERM);
                waitpid(game, &status, 0);
                return "";
            }
            usleep(10000);
        }
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        return "no window within 30 s: " + ReadAll(errors);
    }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string folder_, display_;
    pid_t server_ = -1;
    int readyFd_ = -1;
};

TEST_F(BareServer, TakesTheGameAsItsOnlyClientEveryTime) {
    int up = 0;
    for (int start = 1; start <= 20; ++start) {
        std::string ended = StartOnce();
        up += ended.empty();
        // Between starts the server may still be resetting after the last one left:
        // then the game says it cannot reach the display, and ends cleanly.
        EXPECT_TRUE(ended.empty() || ended.rfind("clean", 0) == 0)
            << "start " << start << ": " << ended;
    }
    EXPECT_GE(up, 10);
}
