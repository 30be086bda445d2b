// WAV files made in tests: tones, and files broken in the ways that sound files
// out in the world are broken.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::byte>;

// Writes v low byte first (little-endian), as the RIFF fields need.
inline void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
}
inline void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::byte>(v & 0xFF));
    b.push_back(static_cast<std::byte>(v >> 8));
}
// Copies exactly four characters and no terminator, so tag must hold at least four.
inline void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::byte>(tag[i]));
}

// Writes a 16-byte format body. Byte rate and block align are derived from the arguments; the
// defaults give 22050 * 1 * 2 = 44100 and 2. Because bits/8u divides whole numbers, 12 bits counts
// as one byte.
inline Bytes FormatChunk(std::uint16_t format = 1, std::uint16_t channels = 1,
                         std::uint32_t rate = 22050, std::uint16_t bits = 16) {
    Bytes b;
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, format);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * (bits / 8u));
    Put16(b, static_cast<std::uint16_t>(channels * (bits / 8u)));
    Put16(b, bits);
    return b;
}

// A chunk whose size field says `claimed` (the real size when negative).
inline Bytes Chunk(const char* tag, const Bytes& body, long long claimed = -1) {
    Bytes b;
    PutTag(b, tag);
    // A claimed size is cast to 32 bits, so it is written as given even when it disagrees with the
    // body.
    Put32(b,
          static_cast<std::uint32_t>(claimed < 0 ? static_cast<long long>(body.size()) : claimed));
    b.insert(b.end(), body.begin(), body.end());
    // Odd-sized bodies get one pad byte, which the size field does not count.
    if (body.size() % 2) b.push_back(std::byte{0});
    return b;
}

inline Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes inner;
    PutTag(inner, "WAVE");
    for (const Bytes& c : chunks)
        inner.insert(inner.end(), c.begin(), c.end());
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size counts "WAVE" plus every chunk, but not the eight-byte RIFF header itself.
    Put32(b, static_cast<std::uint32_t>(inner.size()));
    b.insert(b.end(), inner.begin(), inner.end());
    return b;
}

// 16-bit mono samples of a sine tone.
inline Bytes ToneSamples(double hz, double seconds, std::uint32_t rate = 22050,
                         double level = 0.5) {
    Bytes b;
    // The sample count is truncated; 0.5 s at 22050 gives 11025 samples.
    auto count = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < count; ++i) {
        double v = level * 32767.0 * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate);
        // The value is rounded and then passed through int16 so that negative samples keep their
        // two's-complement bits.
        Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))));
    }
    return b;
}

inline Bytes ToneWav(double hz, double seconds) {
    // Pairs the default mono, 16-bit, 22050 Hz format chunk with a data chunk of the tone.
    return Riff({FormatChunk(), Chunk("data", ToneSamples(hz, seconds))});
}

}  // namespace testing_support
