// The splash window, Form2: where the program starts. Its load starts the sound
// and checks the display; "Begin" opens the stage.
#pragma once

#include <string_view>

namespace screens {

// The load handler: the sound state, the sound start (or silence) and the
// colour-depth check, which ends the program on a display the game cannot use.
void Form2_Load();

// Whether a run with this command line starts its sound: all but the switch
// that silences it.
bool StartsWithSound(std::string_view commandLine);

// "Begin": the splash window goes for good and the stage window opens.
void Form2_Command1_Click();

void DefineSplashWindow();

}  // namespace screens
