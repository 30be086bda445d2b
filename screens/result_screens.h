// The screens that end a performance: frmWin with its music, and frmOver.
#pragma once

namespace screens {

// The win music replaces the theme while the win screen is up.
void frmWin_Load();
// A click or any key: the theme that played before the win comes back.
void frmWin_Dismiss();
void frmOver_Dismiss();

void DefineResultScreens();

}  // namespace screens
