// The desktop's clock and yield.
#include "platform/desktop/desktop_backend.h"

#include <QAbstractEventDispatcher>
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

// How late a timer's tick may come when a yield waits. A tick does not end the
// wait of a frame (27 ms at the slowest speed): the frame's last yields deliver the
// ticks that came due meanwhile, one each, at their own readings.
constexpr std::int32_t kTickLateness = 30;

// What a wait that lets ticks come due delivers: the window system's own events
// (paints, exposes), the wake and the stop. The player's input and the toolkit's
// timers act for the player, so they wait until the ticks before them are through.
constexpr QEventLoop::ProcessEventsFlags kTickWaitEvents = QEventLoop::WaitForMoreEvents |
                                                           QEventLoop::ExcludeUserInputEvents |
                                                           QEventLoop::X11ExcludeTimers;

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

void DesktopBackend::WaitForEvents(std::int64_t wakeNs, QEventLoop::ProcessEventsFlags flags) {
    if (!wake_) {
        timespec until = AtNs(wakeNs);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
        return;
    }
    // Arming it again also forgets an expiry that no wait has read.
    itimerspec when{};
    when.it_value = AtNs(wakeNs);
    timerfd_settime(wakeFd_, TFD_TIMER_ABSTIME, &when, nullptr);
    QCoreApplication::processEvents(flags);
}

std::int32_t DesktopBackend::ReadClock() {
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(MonotonicNs() / kNsPerMs));
}

std::int32_t DesktopBackend::Now() {
    return tickReading_ ? *tickReading_ : ReadClock();
}

void DesktopBackend::Yield(bool mayWait, std::int32_t deadline) {
    EndIfSignalled();
    ++yields_;
    bool delivered = !catchUpTo_ && mayWait && Wait(deadline);
    if (catchUpTo_ && CatchUpATick()) return;
    if (!delivered) QCoreApplication::processEvents(QEventLoop::AllEvents);
    EndYield(ReadClock());
}

bool DesktopBackend::Wait(std::int32_t deadline) {
    std::int64_t nowNs = MonotonicNs();
    std::int32_t now = static_cast<std::int32_t>(static_cast<std::uint64_t>(nowNs / kNsPerMs));
    std::int32_t wake = deadline;
    std::int32_t due = 0;
    bool ticksWait = false;
    if (TimerQueue::NextDue(now, due)) {
        if (due == now) return false;  // a tick due now is delivered at once
        ticksWait = IsBefore(due, wake);
        std::int32_t latest = DeadlineAfter(due, kTickLateness);
        if (IsBefore(latest, wake)) wake = latest;
    }
    // The moment the millisecond count turns to `wake`, in the clock's nanoseconds.
    std::int64_t aheadMs = static_cast<std::int32_t>(static_cast<std::uint32_t>(wake) -
                                                     static_cast<std::uint32_t>(now));
    std::int64_t wakeNs = (nowNs / kNsPerMs + aheadMs) * kNsPerMs;
    if (wakeNs <= nowNs) return false;
    if (!ticksWait) {
        // Nothing to do until then unless an event comes: sleep in the event wait,
        // woken at the very moment, so the frame starts on time.
        WaitForEvents(wakeNs, QEventLoop::WaitForMoreEvents);
        return true;
    }
    // A wake-up costs more than the tick it would deliver: the wait goes on to its
    // end, and the ticks it let come due are caught up after it.
    WaitForEvents(wakeNs, kTickWaitEvents);
    waitedFrom_ = now;
    catchUpTo_ = ReadClock();
    return false;
}

bool DesktopBackend::CatchUpATick() {
    // Each yield after the wait delivers the next tick that came due in it, with
    // the clock at the tick's reading: the game sees the same yields as if the
    // wait had ended for each tick.
    std::int32_t due = 0;
    if (TimerQueue::NextDue(waitedFrom_, due) && IsBefore(due, *catchUpTo_)) {
        tickReading_ = due;
        EndYield(due);
        return true;
    }
    catchUpTo_.reset();
    tickReading_.reset();
    // The input the wait held back is delivered next. Qt's X connection looks at
    // its queue again only when woken, and the wait took that wake-up.
    if (QAbstractEventDispatcher* events = QCoreApplication::eventDispatcher()) events->wakeUp();
    return false;
}

void DesktopBackend::EndYield(std::int32_t reading) {
    BeforeTimers(reading);
    TimerQueue::DeliverDue(reading, yields_);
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
