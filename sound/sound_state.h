// The game's sound state: program-wide, like the performance's, and read and
// written by name. Every cue site tests NoSound itself; the operations do not.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sound_device.h"

namespace sound {

using Buffer = std::unique_ptr<platform::SoundBuffer>;

extern bool SoundAvailable;      // the sound start has not failed; never true again once false
extern bool NoSound;             // every cue is silent
extern std::string MusicName;    // the music the options dialog shows as chosen
extern std::string AppPath;      // the program's folder, the prefix of every sound file
extern std::int16_t ThemeIndex;  // the current theme, 1 to 4; 0 before the stage loads

extern std::unique_ptr<platform::SoundDevice> SoundDevice;
extern Buffer IntroBuffer;
extern Buffer MusicBuffer;  // the music now: a theme, or the win music
extern Buffer Theme2Buffer;
extern Buffer Theme3Buffer;
extern Buffer Theme4Buffer;
extern Buffer LoseBuffer;
extern Buffer CIntroBuffer;
extern Buffer CWinBuffer;

// The sound files, as the game names them: each is appended to AppPath as it
// stands, leading backslash and all.
inline constexpr const char* kIntroFile = "\\intro.wav";
inline constexpr const char* kLoseFile = "\\lose.wav";
inline constexpr const char* kCIntroFile = "\\cintro.wav";
inline constexpr const char* kCWinFile = "\\cwin.wav";
inline constexpr const char* kWinFile = "\\win.wav";

// The game's name of one of the buffers above ("MusicBuffer"), or "" for another.
std::string_view BufferName(const Buffer& buffer);

// Everything as a new run has it: zero, empty, no device, no buffer.
void ResetSoundState();

}  // namespace sound
