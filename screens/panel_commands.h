// The stage window's panel commands beyond adding and removing balls: exit, game
// type, options and about.
#pragma once

namespace screens {

void Form1_Command3_Click();  // exit
void Form1_Command4_Click();  // game type
void Form1_Command5_Click();  // options
void Form1_Command6_Click();  // about

// Asked before a running 5 Ball Performance is stopped: true to go on.
bool ConfirmStopFiveBall();

}  // namespace screens
