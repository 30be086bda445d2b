/*
 * Builds the pause, about and exit screens as picture screens, each closed by its own input:
 * frmPaused by a click or Esc, frmAbout by a click, frmThanks by a click or a character key, which
 * ends the program. Only frmThanks has a load handler, and it runs before the screen becomes
 * visible, so the intro cue starts as the screen appears.
 */
#include "screens/notice_screens.h"

#include "assets/art/art.h"
#include "engine/names.h"
#include "engine/throws.h"
#include "platform/program.h"
#include "platform/qt/window_definitions.h"
#include "platform/window.h"
#include "screens/picture_screen.h"
#include "sound/sound_ops.h"

namespace screens {
namespace {

void ClosePaused() {
    platform::UnloadWindow(names::frmPaused);
}

QWidget* CreatePausedScreen() {
    auto* screen = new PictureScreen(names::frmPaused, assets::art::PausedScreen());
    screen->onClick = ClosePaused;
    // Key codes go to frmPaused_KeyDown, which acts on Esc alone.
    screen->onKeyDown = frmPaused_KeyDown;
    return screen;
}

// The about screen closes on a click only: no key does anything on it.
QWidget* CreateAboutScreen() {
    auto* screen = new PictureScreen(names::frmAbout, assets::art::AboutScreen());
    screen->onClick = [] { platform::UnloadWindow(names::frmAbout); };
    return screen;
}

QWidget* CreateThanksScreen() {
    auto* screen = new PictureScreen(names::frmThanks, assets::art::ThanksScreen());
    screen->onClick = frmThanks_Leave;
    // Tab only moves the focus, as on any window: it makes no character here.
    screen->onKeyPress = [](char32_t character) {
        // Every character other than a tab ends the program; keys that make no character never
        // reach this handler.
        if (character != U'\t') frmThanks_Leave();
    };
    return screen;
}

}  // namespace

void frmPaused_KeyDown(std::int16_t keyCode) {
    if (keyCode == platform::kKeyEsc) ClosePaused();
}

void frmThanks_Load() {
    // With sound switched off no cue plays, but the screen still opens.
    if (!sound::NoSound) sound::PlayOnce(sound::IntroBuffer);
}

void frmThanks_Leave() {
    // frmThanks_Leave is declared noreturn, so no code after a call to it runs.
    platform::EndProgram();
}

void DefineNoticeScreens() {
    platform::qt::DefineWindow(names::frmPaused, {.create = CreatePausedScreen, .load = nullptr});
    platform::qt::DefineWindow(names::frmAbout, {.create = CreateAboutScreen, .load = nullptr});
    platform::qt::DefineWindow(names::frmThanks,
                               {.create = CreateThanksScreen, .load = frmThanks_Load});
}

}  // namespace screens
