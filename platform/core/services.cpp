// The service calls of the game, forwarded to the backend of the run.
#include <cassert>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "platform/observer.h"
#include "platform/program.h"
#include "platform/sound_device.h"
#include "platform/window.h"
#include "platform/yield.h"

namespace platform {
namespace {
// Null until Install. CurrentBackend asserts on it, so every forwarding call below needs a backend
// installed first.
Backend* installed = nullptr;
Observer nobody;
// Never null: SetObserver falls back to `nobody` for a null observer, so Observed always has an
// object to return.
Observer* watcher = &nobody;
// May stay null; OpenSoundDevice then returns no device rather than calling through.
SoundSystem* soundSystem = nullptr;
}  // namespace

void Install(Backend* backend) {
    installed = backend;
}

void SetObserver(Observer* observer) {
    watcher = observer ? observer : &nobody;
}

Observer& Observed() {
    return *watcher;
}

void InstallSoundSystem(SoundSystem* system) {
    soundSystem = system;
}

Backend& CurrentBackend() {
    assert(installed && "no platform backend installed");
    return *installed;
}

std::int32_t TimeGetTime() {
    return CurrentBackend().Now();
}
void DoEvents() {
    // Yields once with (false, 0); DoEventsUntil passes true and its deadline to the same Yield.
    CurrentBackend().Yield(false, 0);
}
void DoEventsUntil(std::int32_t deadline) {
    CurrentBackend().Yield(true, deadline);
}

// From here on, each call forwards its arguments unchanged and returns the backend's result, if it
// has one.
void ShowWindow(std::string_view name, bool modal) {
    CurrentBackend().ShowWindow(name, modal);
}
void UnloadWindow(std::string_view name) {
    CurrentBackend().UnloadWindow(name);
}
bool WindowLoaded(std::string_view name) {
    return CurrentBackend().WindowLoaded(name);
}
void RefreshWindow(std::string_view name) {
    CurrentBackend().RefreshWindow(name);
}
void FocusWindow(std::string_view name) {
    CurrentBackend().FocusWindow(name);
}
void SetCaption(std::string_view window, std::string_view control, std::string_view text) {
    CurrentBackend().SetCaption(window, control, text);
}

MsgBoxResult MsgBox(std::string_view text, std::string_view title, MsgBoxButtons buttons,
                    MsgBoxIcon icon) {
    return CurrentBackend().MsgBox(text, title, buttons, icon);
}

int SystemBpp() {
    return CurrentBackend().SystemBpp();
}
std::string AppPath() {
    return CurrentBackend().AppPath();
}
std::string CommandLine() {
    return CurrentBackend().CommandLine();
}
void EndProgram() {
    CurrentBackend().EndProgram();
    std::abort();  // a backend's EndProgram never returns
}
std::unique_ptr<SoundDevice> OpenSoundDevice() {
    return soundSystem ? soundSystem->Open() : nullptr;
}

}  // namespace platform
