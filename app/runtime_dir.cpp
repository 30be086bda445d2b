#include "app/runtime_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace app {

std::string MakePrivateRuntimeDir(std::string& why) {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    std::string pattern = base + "/jonglara-sim-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder itself, mode 0700, and fails rather than take one
    // that is already there.
    if (!mkdtemp(name.data())) {
        why = "cannot make a runtime folder in " + base + ": " + std::strerror(errno);
        return {};
    }
    return name.data();
}

void RemoveRuntimeDir(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace app
