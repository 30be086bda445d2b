/*
 * Builds the game-type and five-ball start screens as picture screens and registers them as
 * windows. Their handlers set engine::GameType and chain the windows: frmGames leads on to
 * frm5ball for type 1 or simply closes for type 0, and frm5ball starts the performance and shows
 * Form1.
 */
#include "screens/game_type_screens.h"

#include "assets/art/art.h"
#include "engine/five_ball.h"
#include "engine/names.h"
#include "engine/performance.h"
#include "platform/qt/window_definitions.h"
#include "platform/window.h"
#include "screens/picture_screen.h"

namespace screens {
namespace {

QWidget* CreateGamesScreen() {
    // A click on the picture itself does nothing: only the two buttons choose.
    auto* screen = new PictureScreen(names::frmGames, assets::art::GameTypeScreen());
    screen->OnButton(names::games::Command1, frmGames_Command1_Click);
    screen->OnButton(names::games::Command2, frmGames_Command2_Click);
    return screen;
}

QWidget* CreateFiveBallScreen() {
    auto* screen = new PictureScreen(names::frm5ball, assets::art::FiveBallScreen());
    screen->onClick = frm5ball_Start;
    // The key code is ignored, so every key starts the performance.
    screen->onKeyDown = [](std::int16_t) { frm5ball_Start(); };
    return screen;
}

}  // namespace

void frmGames_Command1_Click() {
    engine::GameType = 1;
    // frmGames is discarded before the modal show, so the choice screen is gone while frm5ball
    // waits; this call returns only when frm5ball has closed.
    platform::UnloadWindow(names::frmGames);
    platform::ShowWindow(names::frm5ball, true);
}

// Freestyle keeps the balls and whatever rules an earlier five-ball start set.
void frmGames_Command2_Click() {
    engine::GameType = 0;
    platform::UnloadWindow(names::frmGames);
}

void frm5ball_Start() {
    // The performance starts before frm5ball goes away; Form1 is shown modelessly, so if it is
    // already visible the show changes nothing.
    engine::StartFiveBall();
    platform::UnloadWindow(names::frm5ball);
    platform::ShowWindow(names::Form1);
}

void DefineGameTypeScreens() {
    platform::qt::DefineWindow(names::frmGames, {.create = CreateGamesScreen, .load = nullptr});
    platform::qt::DefineWindow(names::frm5ball, {.create = CreateFiveBallScreen, .load = nullptr});
}

}  // namespace screens
