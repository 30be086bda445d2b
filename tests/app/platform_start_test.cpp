// Qt's fatal messages while its platform starts (and its platform layer's ever
// after) end the game with one line and status 1, never with Qt's abort.
#include "app/platform_start.h"

#include <QLoggingCategory>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

Q_LOGGING_CATEGORY(lcXcb, "qt.qpa.xcb")

struct Ending {
    int status = -1;  // the exit status, or 128 + the signal
    std::string said;
};

// Runs `body` in a child, keeping what it says on standard error.
Ending InAChild(const std::function<void()>& body) {
    int said[2];
    if (pipe(said) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(said[0]);
        dup2(said[1], STDERR_FILENO);
        body();
        _exit(0);
    }
    close(said[1]);
    Ending ending;
    char buffer[4096];
    for (ssize_t n; (n = read(said[0], buffer, sizeof buffer)) > 0;)
        ending.said.append(buffer, static_cast<std::size_t>(n));
    close(said[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return ending;
}

TEST(PlatformStart, AFatalMessageWhileStartingIsOneLineWithItsReason) {
    Ending ending = InAChild([] {
        app::GuardPlatformStart();
        qCWarning(lcXcb) << "could not connect to display :5\x1b[2J";
        qCWarning(lcXcb) << "another note";
        qFatal(
            "This application failed to start because no Qt platform plugin could be "
            "initialized.\n\nAvailable platform plugins are: xcb.");
    });
    EXPECT_EQ(ending.status, 1);
    EXPECT_EQ(ending.said,
              "jonglara: the window system did not start: could not connect to display "
              ":5\\x1b[2J\n");
}

TEST(PlatformStart, ThePlatformsNotesAreSaidOnceItHasStarted) {
    Ending ending = InAChild([] {
        app::GuardPlatformStart();
        qCWarning(lcXcb) << "a note";
        app::PlatformStarted();
    });
    EXPECT_EQ(ending.status, 0);
    EXPECT_NE(ending.said.find("a note"), std::string::npos) << ending.said;
}

TEST(PlatformStart, LaterOnlyThePlatformLayersFatalMessagesAreTurned) {
    Ending platform = InAChild([] {
        app::GuardPlatformStart();
        app::PlatformStarted();
        QMessageLogger(__FILE__, __LINE__, nullptr, "qt.qpa.xcb").fatal("the connection broke");
    });
    EXPECT_EQ(platform.status, 1);
    EXPECT_EQ(platform.said, "jonglara: the window system failed: the connection broke\n");
    // A fault of the game's own is a crash, as ever, for a debugger to catch.
    Ending own = InAChild([] {
        app::GuardPlatformStart();
        app::PlatformStarted();
        qFatal("a broken invariant");
    });
    EXPECT_EQ(own.status, 128 + SIGABRT);
}

}  // namespace
