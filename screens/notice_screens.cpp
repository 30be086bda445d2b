#include "screens/notice_screens.h"

#include "assets/art/art.h"
#include "engine/throws.h"
#include "platform/program.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "screens/picture_screen.h"
#include "sound/sound_ops.h"

namespace screens {
namespace {

void ClosePaused() {
    platform::UnloadWindow("frmPaused");
}

QWidget* CreatePausedScreen() {
    auto* screen = new PictureScreen("frmPaused", assets::art::PausedScreen());
    screen->onClick = ClosePaused;
    screen->onKeyDown = frmPaused_KeyDown;
    return screen;
}

// The about screen closes on a click only: no key does anything on it.
QWidget* CreateAboutScreen() {
    auto* screen = new PictureScreen("frmAbout", assets::art::AboutScreen());
    screen->onClick = [] { platform::UnloadWindow("frmAbout"); };
    return screen;
}

QWidget* CreateThanksScreen() {
    auto* screen = new PictureScreen("frmThanks", assets::art::ThanksScreen());
    screen->onClick = frmThanks_Leave;
    // Tab only moves the focus, as on any window: it makes no character here.
    screen->onKeyPress = [](char32_t character) {
        if (character != U'\t') frmThanks_Leave();
    };
    return screen;
}

}  // namespace

void frmPaused_KeyDown(std::int16_t keyCode) {
    if (keyCode == engine::kKeyEsc) ClosePaused();
}

void frmThanks_Load() {
    if (!sound::NoSound) sound::PlayOnce(sound::IntroBuffer);
}

void frmThanks_Leave() {
    platform::EndProgram();
}

void DefineNoticeScreens() {
    platform::qt::DefineWindow("frmPaused", {.create = CreatePausedScreen, .load = nullptr});
    platform::qt::DefineWindow("frmAbout", {.create = CreateAboutScreen, .load = nullptr});
    platform::qt::DefineWindow("frmThanks", {.create = CreateThanksScreen, .load = frmThanks_Load});
}

}  // namespace screens
