// Checks a WAV file's structure before a decoder sees it: a decoder trusts the
// sizes in the header and would allocate whatever a broken file claims.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace platform {

// What is wrong with the bytes as a PCM WAV file, or "" when they are sound:
// RIFF and WAVE marks, every chunk inside the file, a PCM "fmt " chunk before a
// "data" chunk that holds whole sample frames.
std::string WaveFileProblem(std::span<const std::byte> file);

}  // namespace platform
