// The pause, about and exit screens.
#pragma once

#include <cstdint>

namespace screens {

// frmPaused closes on a click or Esc; every other key is ignored.
void frmPaused_KeyDown(std::int16_t keyCode);
// frmThanks: the intro cue on opening; a click or a key that makes a character
// ends the program at once.
void frmThanks_Load();
[[noreturn]] void frmThanks_Leave();

void DefineNoticeScreens();

}  // namespace screens
