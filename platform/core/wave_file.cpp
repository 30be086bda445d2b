/*
 * Checks a PCM WAV file by walking its RIFF chunks, either over the whole file or over only its
 * first bytes with the file's full size. Both public calls share one walk. It returns the first
 * problem it meets, or an empty string when a format chunk and then a data chunk of whole frames
 * are found. The head check gives up, with nullopt, where the walk would read past the bytes it
 * was given.
 */
#include "platform/core/wave_file.h"

#include <cstdint>

namespace platform {
namespace {

// Reads four bytes from `at` as a little-endian number, the order in which RIFF stores its sizes.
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

// Gives the four bytes at `at` as text for messages, showing each byte outside printable ASCII as
// '?'. The chunk names compared against it are all printable, so they still match.
std::string TagAt(std::span<const std::byte> b, std::size_t at) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = static_cast<char>(b[at + i]);
        tag += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return tag;
}

}  // namespace

namespace {

// The walk over the chunks of a file of `size` bytes whose first bytes are `head`:
// what is wrong, or "" when it is a sound file, its sound data `dataSize` bytes
// from `dataAt`. Sets `pastHead`, and stops, where it would look past `head`.
std::string Walk(std::span<const std::byte> head, std::uint64_t size, WaveFormat* formatOut,
                 std::uint64_t& dataAt, std::uint64_t& dataSize, bool& pastHead) {
    constexpr std::size_t kHeader = 12, kChunkHeader = 8;
    if (size < kHeader) return "too short for a WAV file";
    // Every read that could reach past `head` asks here first. For a whole file, whose sizes were
    // checked against its length, this always holds; for a head, it marks where the check must
    // stop.
    auto within = [&](std::uint64_t at, std::uint64_t n) {
        pastHead = at + n > head.size();
        return !pastHead;
    };
    if (!within(0, kHeader)) return {};
    if (!Tag(head, 0, "RIFF") || !Tag(head, 8, "WAVE")) return "not a RIFF WAVE file";
    // The RIFF size counts from byte 8, so a size field of 36 gives a riffEnd of 44.
    std::uint64_t riffEnd = std::uint64_t{Le32(head, 4)} + 8;
    if (riffEnd > size) {
        return "its header claims " + std::to_string(riffEnd) + " bytes, the file holds " +
               std::to_string(size);
    }
    bool haveFormat = false;
    std::uint32_t frameBytes = 0;
    // A tail shorter than a chunk header ends the loop and gives the no-data answer.
    for (std::uint64_t at = kHeader; at + kChunkHeader <= riffEnd;) {
        if (!within(at, kChunkHeader)) return {};
        std::string tag = TagAt(head, static_cast<std::size_t>(at));
        std::uint64_t chunk = Le32(head, static_cast<std::size_t>(at) + 4);
        std::uint64_t end = at + kChunkHeader + chunk;
        if (end > riffEnd) {
            return "chunk '" + tag + "' claims " + std::to_string(chunk) +
                   " bytes, past the end of the file";
        }
        if (tag == "fmt ") {
            if (chunk < 16) return "its format chunk is too short";
            if (!within(at, kChunkHeader + 16)) return {};
            // The format body starts 8 bytes in: format tag, channels, rate, then bits at 22. The
            // byte rate and block align between them are not read.
            auto i = static_cast<std::size_t>(at);
            std::uint16_t format = Le16(head, i + 8), channels = Le16(head, i + 10);
            std::uint32_t rate = Le32(head, i + 12);
            std::uint16_t bits = Le16(head, i + 22);
            if (format != 1) return "not PCM (format " + std::to_string(format) + ")";
            if (channels < 1 || channels > 2) return "not mono or stereo";
            if (bits != 8 && bits != 16) return "neither 8 nor 16 bits a sample";
            if (rate < 8000 || rate > 96000) return "a sample rate of " + std::to_string(rate);
            // Stereo 16-bit gives 4 bytes a frame. The checks above make this at least 1, so the
            // modulo on the data chunk never divides by zero.
            frameBytes = channels * (bits / 8u);
            haveFormat = true;
            if (formatOut) *formatOut = {static_cast<int>(rate), channels, bits};
        } else if (tag == "data") {
            if (!haveFormat) return "sound data before its format";
            if (chunk == 0) return "no sound in it";
            if (chunk % frameBytes != 0) return "sound data cut inside a sample";
            dataAt = at + kChunkHeader;
            dataSize = chunk;
            // The first data chunk ends the walk; no chunk after it is looked at.
            return {};
        }
        // A 5-byte chunk at 12 ends at 25, so the next header is read at 26.
        at = end + (chunk & 1);  // chunks are padded to even sizes
    }
    return "no sound data in it";
}

}  // namespace

std::string WaveFileProblem(std::span<const std::byte> file, WaveFormat* formatOut,
                            std::span<const std::byte>* samplesOut) {
    std::uint64_t dataAt = 0, dataSize = 0;
    bool pastHead = false;
    std::string problem = Walk(file, file.size(), formatOut, dataAt, dataSize, pastHead);
    // This lies inside `file`, because the walk kept the data chunk within riffEnd, which is
    // within the file size.
    if (problem.empty() && samplesOut) *samplesOut = file.subspan(dataAt, dataSize);
    return problem;
}

std::optional<std::string> WaveHeadProblem(std::span<const std::byte> head, std::uint64_t size,
                                           WaveFormat* formatOut) {
    std::uint64_t dataAt = 0, dataSize = 0;
    bool pastHead = false;
    std::string problem = Walk(head, size, formatOut, dataAt, dataSize, pastHead);
    // A problem found before the head ran out is returned as is; only a stop at its edge gives
    // nullopt.
    if (pastHead) return std::nullopt;
    return problem;
}

}  // namespace platform
