// The desktop's clock and yield.
#include "platform/desktop/desktop_backend.h"

#include <QCoreApplication>

#include <sys/timerfd.h>
#include <unistd.h>

#include <ctime>

#include "platform/clock.h"
#include "platform/core/run_end.h"
#include "platform/timer.h"

namespace platform::desktop {

namespace {

std::int64_t MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr std::int64_t kNsPerSecond = 1'000'000'000;

timespec AtNs(std::int64_t ns) {
    return {static_cast<time_t>(ns / kNsPerSecond), static_cast<long>(ns % kNsPerSecond)};
}

}  // namespace

void PrepareQt() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // The minimal platform loads no fonts unless asked to, and every caption and
    // picture of the game has lettering: asked for bare, it is given its fonts.
    if (qgetenv("QT_QPA_PLATFORM") == "minimal") qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
}

DesktopBackend::DesktopBackend(std::string commandLine) : commandLine_(std::move(commandLine)) {
    if (StopSignalFd() >= 0) {
        stop_ = std::make_unique<QSocketNotifier>(StopSignalFd(), QSocketNotifier::Read);
        QObject::connect(stop_.get(), &QSocketNotifier::activated, [] { EndIfSignalled(); });
    }
    // A Qt timer allocates each time it starts, and a yield waits several times a
    // frame; the descriptor is armed again with one system call. Without it, a
    // waiting yield sleeps instead of waiting for events.
    wakeFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (wakeFd_ < 0) return;
    wake_ = std::make_unique<QSocketNotifier>(wakeFd_, QSocketNotifier::Read);
    QObject::connect(wake_.get(), &QSocketNotifier::activated, [fd = wakeFd_] {
        std::uint64_t expirations = 0;
        if (read(fd, &expirations, sizeof expirations) < 0) return;  // read already
    });
}

DesktopBackend::~DesktopBackend() {
    wake_.reset();
    if (wakeFd_ >= 0) close(wakeFd_);
}

void DesktopBackend::WaitForEvents(std::int64_t wakeNs) {
    if (!wake_) {
        timespec until = AtNs(wakeNs);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
        return;
    }
    // Arming it again also forgets an expiry that no wait has read.
    itimerspec when{};
    when.it_value = AtNs(wakeNs);
    timerfd_settime(wakeFd_, TFD_TIMER_ABSTIME, &when, nullptr);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

std::int32_t DesktopBackend::ReadClock() {
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(MonotonicNs() / kNsPerMs));
}

std::int32_t DesktopBackend::Now() {
    return ReadClock();
}

void DesktopBackend::Yield(bool mayWait, std::int32_t deadline) {
    EndIfSignalled();
    ++yields_;
    std::int64_t nowNs = MonotonicNs();
    std::int32_t now = static_cast<std::int32_t>(static_cast<std::uint64_t>(nowNs / kNsPerMs));
    std::int32_t wake = deadline;
    std::int32_t due = 0;
    if (mayWait && TimerQueue::NextDue(now, due) && IsBefore(due, wake)) wake = due;
    // The moment the millisecond count turns to `wake`, in the clock's nanoseconds.
    std::int64_t aheadMs = static_cast<std::int32_t>(static_cast<std::uint32_t>(wake) -
                                                     static_cast<std::uint32_t>(now));
    std::int64_t wakeNs = (nowNs / kNsPerMs + aheadMs) * kNsPerMs;
    if (!mayWait || wakeNs <= nowNs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
        // Nothing to do until then unless an event comes: sleep in the event wait,
        // woken at the very moment, so the frame starts on time.
        WaitForEvents(wakeNs);
    }
    BeforeTimers();
    TimerQueue::DeliverDue(Now(), yields_);
    // Windows closed by their handlers are deleted here, outside any handler, as
    // in the sim; the game never runs Qt's own event loop, which would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int DesktopBackend::SystemBpp() {
    // The game draws in High Color whatever the screen's own depth: the surfaces it
    // draws to are RGB565, and that is the depth it sees.
    return 16;
}

std::string DesktopBackend::AppPath() {
    return QCoreApplication::applicationDirPath().toStdString();
}

void DesktopBackend::EndProgram() {
    TheRunEnd().Exit(0, "program");
}

}  // namespace platform::desktop
