// Starting the sound when the program starts: the device, the bank of eight
// buffers with the intro cue, and the way out when any of it fails.
#pragma once

#include <string_view>
#include <vector>

namespace sound {

// Opens the default sound device into SoundDevice; false when there is none.
bool OpenSoundDevice();

// Loads the eight startup buffers in their fixed order and plays the intro cue.
// Stops at the first file that fails to load and returns false; the buffers
// loaded before it stay, never to be played.
bool LoadSoundBank();

// The files LoadSoundBank loads, in its order, as the game names them: what a
// program may read ahead while it starts.
std::vector<std::string_view> SoundBankFiles();

// Silences the game for the rest of the run and tells the player so.
void DisableSound();

}  // namespace sound
