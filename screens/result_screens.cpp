/*
 * Registers the win and game-over screens as picture screens that a click or any key dismisses.
 * Loading the win screen swaps the theme for looping win music. Dismissing it restores the theme
 * before unloading.
 */
#include "screens/result_screens.h"

#include "assets/art/art.h"
#include "engine/names.h"
#include "platform/qt/window_definitions.h"
#include "platform/window.h"
#include "screens/picture_screen.h"
#include "sound/sound_ops.h"

namespace screens {
namespace {

QWidget* CreateScreen(std::string_view name, QImage picture, void (*dismiss)()) {
    auto* screen = new PictureScreen(name, std::move(picture));
    // onClick fires only on a left press and release inside the picture, while every key dismisses
    // whatever its code.
    screen->onClick = dismiss;
    screen->onKeyDown = [dismiss](std::int16_t) { dismiss(); };
    return screen;
}

}  // namespace

void frmWin_Load() {
    // When silent, no win music loads, and dismissal also skips restoring the theme.
    if (sound::NoSound) return;
    // A win music that cannot load leaves the theme playing.
    sound::LoadSound(sound::kWinFile, sound::MusicBuffer);
    sound::PlayLooping(sound::MusicBuffer);
}

void frmWin_Dismiss() {
    if (!sound::NoSound) {
        // The theme is reloaded from its file at ThemeIndex, so it starts again from its
        // beginning.
        sound::LoadTheme(sound::ThemeIndex);
        sound::PlayLooping(sound::MusicBuffer);
    }
    platform::UnloadWindow(names::frmWin);
}

void frmOver_Dismiss() {
    platform::UnloadWindow(names::frmOver);
}

void DefineResultScreens() {
    platform::qt::DefineWindow(
        names::frmWin,
        {.create =
             [] { return CreateScreen(names::frmWin, assets::art::WinScreen(), frmWin_Dismiss); },
         .load = frmWin_Load});
    platform::qt::DefineWindow(
        names::frmOver, {.create =
                             [] {
                                 return CreateScreen(names::frmOver, assets::art::GameOverScreen(),
                                                     frmOver_Dismiss);
                             },
                         .load = nullptr});
}

}  // namespace screens
