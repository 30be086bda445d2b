#include "screens/splash_window.h"

#include "assets/art/art.h"
#include "engine/names.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/qt/window_definitions.h"
#include "platform/window.h"
#include "screens/picture_screen.h"
#include "sound/sound_start.h"
#include "sound/sound_state.h"

namespace screens {
namespace {

// The switch is the whole command line, exactly: "NOSOUND" or "-nosound" start
// the game with sound.
constexpr std::string_view kNoSoundSwitch = "nosound";

// The game draws in High Color and refuses any other depth.
void EndUnlessHighColor() {
    if (platform::SystemBpp() == 16) return;
    platform::MsgBox(
        "Jonglara was designed to run in High Color (16 bit).  Please check your display "
        "settings.",
        "Error:", platform::MsgBoxButtons::OK, platform::MsgBoxIcon::Critical);
    platform::EndProgram();
}

QWidget* CreateSplashWindow() {
    auto* splash = new PictureScreen(names::Form2, assets::art::Splash());
    splash->OnButton(names::splash::Command1, Form2_Command1_Click);
    return splash;
}

}  // namespace

bool StartsWithSound(std::string_view commandLine) {
    return commandLine != kNoSoundSwitch;
}

void Form2_Load() {
    sound::SoundAvailable = true;
    sound::MusicName = "Trials";
    sound::AppPath = platform::AppPath();
    sound::NoSound = false;
    // The first failure of the sound start, wherever it comes, silences the game
    // once; the display is checked after the start was tried, and again after a
    // failure, so a wrong depth is reported whatever became of the sound.
    if (StartsWithSound(platform::CommandLine()) && sound::OpenSoundDevice()) {
        EndUnlessHighColor();
        if (sound::LoadSoundBank()) return;
    }
    sound::DisableSound();
    EndUnlessHighColor();
}

void Form2_Command1_Click() {
    platform::UnloadWindow(names::Form2);
    platform::ShowWindow(names::Form1);
}

void DefineSplashWindow() {
    platform::qt::DefineWindow(names::Form2, {.create = CreateSplashWindow, .load = Form2_Load});
}

}  // namespace screens
