// Checks a WAV file's structure before a decoder sees it: a decoder trusts the
// sizes in the header and would allocate whatever a broken file claims.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// The largest sound file the game reads: its own are under 13 MB, and 64 MiB holds
// six minutes of CD-quality stereo. Anything larger is refused before it is read.
constexpr std::uint64_t kMaxWaveFileBytes = std::uint64_t{64} << 20;

// A PCM WAV file's sample format.
struct WaveFormat {
    int rate = 0;
    int channels = 0;
    int bits = 0;
};

// What is wrong with the bytes as a PCM WAV file, or "" when they are sound:
// RIFF and WAVE marks, every chunk inside the file, a PCM "fmt " chunk before a
// "data" chunk that holds whole sample frames.
// With `formatOut`, a sound file's format is written there; with `samplesOut`, the
// bytes of its sound data (whole sample frames, inside `file`).
std::string WaveFileProblem(std::span<const std::byte> file, WaveFormat* formatOut = nullptr,
                            std::span<const std::byte>* samplesOut = nullptr);

// The same check made on the first bytes of a file of `size` bytes, which is
// enough where they reach the start of its sound data: the same answer then, and
// nullopt when they do not reach it.
std::optional<std::string> WaveHeadProblem(std::span<const std::byte> head, std::uint64_t size,
                                           WaveFormat* formatOut = nullptr);

}  // namespace platform
