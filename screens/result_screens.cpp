#include "screens/result_screens.h"

#include "assets/art/art.h"
#include "platform/qt/qt_backend.h"
#include "platform/window.h"
#include "screens/picture_screen.h"
#include "sound/sound_ops.h"

namespace screens {
namespace {

QWidget* CreateScreen(const char* name, QImage picture, void (*dismiss)()) {
    auto* screen = new PictureScreen(name, std::move(picture));
    screen->onClick = dismiss;
    screen->onKeyDown = [dismiss](std::int16_t) { dismiss(); };
    return screen;
}

}  // namespace

void frmWin_Load() {
    if (sound::NoSound) return;
    // A win music that cannot load leaves the theme playing.
    sound::LoadSound(sound::kWinFile, sound::MusicBuffer);
    sound::PlayLooping(sound::MusicBuffer);
}

void frmWin_Dismiss() {
    if (!sound::NoSound) {
        sound::LoadTheme(sound::ThemeIndex);
        sound::PlayLooping(sound::MusicBuffer);
    }
    platform::UnloadWindow("frmWin");
}

void frmOver_Dismiss() {
    platform::UnloadWindow("frmOver");
}

void DefineResultScreens() {
    platform::qt::DefineWindow(
        "frmWin",
        {.create = [] { return CreateScreen("frmWin", assets::art::WinScreen(), frmWin_Dismiss); },
         .load = frmWin_Load});
    platform::qt::DefineWindow(
        "frmOver",
        {.create =
             [] { return CreateScreen("frmOver", assets::art::GameOverScreen(), frmOver_Dismiss); },
         .load = nullptr});
}

}  // namespace screens
