// The game-type screen, frmGames, and the five-ball start screen, frm5ball.
#pragma once

namespace screens {

// "Play 5 Ball Performance" and "Freestyle Performance".
void frmGames_Command1_Click();
void frmGames_Command2_Click();
// A click or any key on frm5ball starts the five-ball performance.
void frm5ball_Start();

void DefineGameTypeScreens();

}  // namespace screens
