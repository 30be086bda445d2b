// The desktop's clock and yield.
#include "platform/desktop/desktop_backend.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/clock.h"
#include "platform/timer.h"

namespace platform::desktop {

DesktopBackend::DesktopBackend(std::string commandLine) : commandLine_(std::move(commandLine)) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

std::int32_t DesktopBackend::Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void DesktopBackend::Yield(bool mayWait, std::int32_t deadline) {
    ++yields_;
    std::int32_t now = Now();
    std::int32_t wake = deadline;
    std::int32_t due = 0;
    if (mayWait && TimerQueue::NextDue(now, due) && IsBefore(due, wake)) wake = due;
    std::int32_t wait = static_cast<std::int32_t>(static_cast<std::uint32_t>(wake) - static_cast<std::uint32_t>(now));
    if (mayWait && wait > 0) {
        // Nothing to do before `wake` unless an event comes: sleep in the event
        // wait, with a precise timer to wake us at the deadline.
        wake_.start(wait);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wake_.stop();
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    TimerQueue::DeliverDue(Now(), yields_);
}

int DesktopBackend::SystemBpp() {
    // The game draws in High Color whatever the screen's own depth: the surfaces it
    // draws to are RGB565, and that is the depth it sees.
    return 16;
}

std::string DesktopBackend::AppPath() { return QCoreApplication::applicationDirPath().toStdString(); }

void DesktopBackend::EndProgram() {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace platform::desktop
