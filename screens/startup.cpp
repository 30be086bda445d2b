#include "screens/startup.h"

#include "engine/names.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "platform/yield.h"
#include "screens/game_type_screens.h"
#include "screens/notice_screens.h"
#include "screens/options_dialog.h"
#include "screens/result_screens.h"
#include "screens/splash_window.h"
#include "screens/stage_window.h"

namespace screens {
namespace {

// How long the wait for the player may block when nothing is due.
constexpr std::int32_t kIdleWaitMs = 1000;

}  // namespace

void DefineWindows() {
    DefineSplashWindow();
    DefineStageWindow();
    DefineGameTypeScreens();
    DefineResultScreens();
    DefineNoticeScreens();
    DefineOptionsDialog();
}

void StartProgram() {
    // The splash window waits for "Begin", whose click runs the whole game: the
    // stage window's load holds the frame loop until the player leaves.
    platform::ShowWindow(names::Form2);
    while (platform::WindowLoaded(names::Form2) || platform::WindowLoaded(names::Form1))
        platform::DoEventsUntil(platform::DeadlineAfter(platform::TimeGetTime(), kIdleWaitMs));
}

}  // namespace screens
