#include "platform/core/run_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

volatile std::sig_atomic_t stopSignal = 0;
int wakePipe[2] = {-1, -1};

extern "C" void NoteStopSignal(int signal) {
    stopSignal = signal;
    if (wakePipe[1] >= 0) {
        char byte = 1;
        [[maybe_unused]] ssize_t n = write(wakePipe[1], &byte, 1);
    }
}

}  // namespace

void RunEnd::AtEnd(Step step) {
    steps_.push_back(std::move(step));
}

void RunEnd::SetEnder(std::function<void()> ender) {
    ender_ = std::move(ender);
}

void RunEnd::Exit(int status, std::string_view reason) {
    // Each step is taken off before it runs: one that ends the run again finds
    // only the steps after it.
    while (!steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.erase(steps_.begin());
        step(reason);
    }
    if (status == 0 && incomplete_) status = kIncompleteStatus;
    if (ender_) ender_();
    std::fflush(nullptr);
    std::_Exit(status);
}

void RunEnd::Reset() {
    steps_.clear();
    ender_ = nullptr;
    incomplete_ = false;
}

RunEnd& TheRunEnd() {
    static RunEnd end;
    return end;
}

void CatchStopSignals() {
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = -1;
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // A write the signal comes into goes on: the line it writes is finished.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void EndIfSignalled() {
    if (int signal = stopSignal) TheRunEnd().Exit(128 + signal);
}

int StopSignalFd() {
    return wakePipe[0];
}

}  // namespace platform
