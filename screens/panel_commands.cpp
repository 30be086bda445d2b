/*
 * Handles Form1's panel buttons: exit, game type, options and about. The game-type and options
 * buttons first ask before ending a running five-ball performance, then stop Timer5 and reset
 * GameType before opening their modal window.
 */
#include "screens/panel_commands.h"

#include "engine/names.h"
#include "engine/performance.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "screens/options_dialog.h"
#include "sound/sound_ops.h"

namespace screens {

bool ConfirmStopFiveBall() {
    // Only GameType 1 asks; any other type goes ahead at once. Any answer other than OK keeps the
    // performance running.
    if (engine::GameType != 1) return true;
    return platform::MsgBox("Are you sure you want to stop: 5 Ball Performance?",
                            "Jonglara:", platform::MsgBoxButtons::OKCancel,
                            platform::MsgBoxIcon::None) == platform::MsgBoxResult::OK;
}

// The frame loop ends when control comes back to it, but it never does: the exit
// screen ends the program.
void Form1_Command3_Click() {
    engine::Form1().MyCon = false;
    platform::ShowWindow(names::frmThanks, true);
}

void Form1_Command4_Click() {
    if (!ConfirmStopFiveBall()) return;
    // Timer5 is stopped before the modal show, so it cannot tick in that window's yields while the
    // choice waits.
    engine::Form1().Timer5.SetEnabled(false);
    engine::GameType = 0;
    platform::ShowWindow(names::frmGames, true);
}

void Form1_Command5_Click() {
    if (!ConfirmStopFiveBall()) return;
    engine::Form1().Timer5.SetEnabled(false);
    engine::GameType = 0;
    // GameType is already 0 and Timer5 stopped, as OpenOptionsDialog requires of its caller.
    OpenOptionsDialog();
}

void Form1_Command6_Click() {
    // The intro cue plays before the modal about screen opens, and only when sound is not switched
    // off.
    if (!sound::NoSound) sound::PlayOnce(sound::IntroBuffer);
    platform::ShowWindow(names::frmAbout, true);
}

}  // namespace screens
