// Checks a WAV file's structure before a decoder sees it: a decoder trusts the
// sizes in the header and would allocate whatever a broken file claims.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace platform {

// A PCM WAV file's sample format.
struct WaveFormat {
    int rate = 0;
    int channels = 0;
    int bits = 0;
};

// What is wrong with the bytes as a PCM WAV file, or "" when they are sound:
// RIFF and WAVE marks, every chunk inside the file, a PCM "fmt " chunk before a
// "data" chunk that holds whole sample frames.
// With `formatOut`, a sound file's format is written there.
std::string WaveFileProblem(std::span<const std::byte> file, WaveFormat* formatOut = nullptr);

}  // namespace platform
