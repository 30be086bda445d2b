// Reads a file the game is given, such as a sound file, whole and boundedly: a
// name that leads to a FIFO, a device or a folder is refused at once instead of
// blocking or reading forever, and a file too large is refused before it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The regular file at `path` into `bytes`; returns false with `why` set (one line,
// without the path) when it is missing, not a regular file, larger than `limit`
// bytes, or cannot be read.
bool ReadRegularFile(const std::string& path, std::uint64_t limit, std::vector<std::byte>& bytes,
                     std::string& why);

// The first `headBytes` bytes of the same file (fewer when it is shorter) into
// `head`, and its size; refused as ReadRegularFile refuses it.
bool ReadRegularFileHead(const std::string& path, std::uint64_t limit, std::size_t headBytes,
                         std::vector<std::byte>& head, std::uint64_t& size, std::string& why);

}  // namespace platform
