// The options dialog, frmOptions: toss height, speed, fatigue and its rate, the
// four rules, the sound switch and the music. It opens filled from the state,
// and only OK writes the state back.
#pragma once

namespace screens {

// Fills a fresh dialog from the state and shows it modally; returns when it has
// closed. The caller has already ended any five-ball performance.
void OpenOptionsDialog();

void frmOptions_cmdOK_Click();
void frmOptions_cmdCancel_Click();
// "Defaults": the controls back to the load's rules, nothing applied.
void frmOptions_Command1_Click();

void DefineOptionsDialog();

}  // namespace screens
