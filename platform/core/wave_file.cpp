#include "platform/core/wave_file.h"

#include <cstdint>

namespace platform {
namespace {

std::uint32_t Le32(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Le16(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(b[at]) |
                                      static_cast<unsigned>(b[at + 1]) << 8);
}

bool Tag(std::span<const std::byte> b, std::size_t at, const char (&tag)[5]) {
    for (std::size_t i = 0; i < 4; ++i)
        if (static_cast<char>(b[at + i]) != tag[i]) return false;
    return true;
}

std::string TagAt(std::span<const std::byte> b, std::size_t at) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = static_cast<char>(b[at + i]);
        tag += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return tag;
}

}  // namespace

std::string WaveFileProblem(std::span<const std::byte> file, WaveFormat* formatOut,
                            std::span<const std::byte>* samplesOut) {
    constexpr std::size_t kHeader = 12, kChunkHeader = 8;
    if (file.size() < kHeader) return "too short for a WAV file";
    if (!Tag(file, 0, "RIFF") || !Tag(file, 8, "WAVE")) return "not a RIFF WAVE file";
    std::uint64_t riffEnd = std::uint64_t{Le32(file, 4)} + 8;
    if (riffEnd > file.size()) {
        return "its header claims " + std::to_string(riffEnd) + " bytes, the file holds " +
               std::to_string(file.size());
    }
    bool haveFormat = false;
    std::uint32_t frameBytes = 0;
    for (std::size_t at = kHeader; at + kChunkHeader <= riffEnd;) {
        std::string tag = TagAt(file, at);
        std::uint64_t size = Le32(file, at + 4);
        std::uint64_t end = at + kChunkHeader + size;
        if (end > riffEnd) {
            return "chunk '" + tag + "' claims " + std::to_string(size) +
                   " bytes, past the end of the file";
        }
        if (tag == "fmt ") {
            if (size < 16) return "its format chunk is too short";
            std::uint16_t format = Le16(file, at + 8), channels = Le16(file, at + 10);
            std::uint32_t rate = Le32(file, at + 12);
            std::uint16_t bits = Le16(file, at + 22);
            if (format != 1) return "not PCM (format " + std::to_string(format) + ")";
            if (channels < 1 || channels > 2) return "not mono or stereo";
            if (bits != 8 && bits != 16) return "neither 8 nor 16 bits a sample";
            if (rate < 8000 || rate > 96000) return "a sample rate of " + std::to_string(rate);
            frameBytes = channels * (bits / 8u);
            haveFormat = true;
            if (formatOut) *formatOut = {static_cast<int>(rate), channels, bits};
        } else if (tag == "data") {
            if (!haveFormat) return "sound data before its format";
            if (size == 0) return "no sound in it";
            if (size % frameBytes != 0) return "sound data cut inside a sample";
            if (samplesOut) *samplesOut = file.subspan(at + kChunkHeader, size);
            return {};
        }
        at = static_cast<std::size_t>(end + (size & 1));  // chunks are padded to even sizes
    }
    return "no sound data in it";
}

}  // namespace platform
