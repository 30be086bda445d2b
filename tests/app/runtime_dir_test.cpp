// The runner's private runtime folder, for runs that have none.
#include "app/runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// TMPDIR points at a scratch folder, and a folder already sits at the runtime folder's predictable
// name.
TEST(RuntimeDir, IsFreshPrivateOwnedAndInTmpdir) {
    char scratch[] = "/tmp/jonglara-rt-XXXXXX";
    std::string base = mkdtemp(scratch);
    // TMPDIR is set for the whole process, so the old value is kept and restored or unset at the
    // end.
    const char* oldTmp = std::getenv("TMPDIR");
    std::string saved = oldTmp ? oldTmp : "";
    setenv("TMPDIR", base.c_str(), 1);
    // A folder someone else could have made at a predictable name is not taken.
    std::filesystem::create_directory(base + "/jonglara-runtime-" + std::to_string(getuid()));

    std::string why;
    std::string first = app::MakePrivateRuntimeDir(why);
    // Two calls must give two distinct new folders, neither being the one made beforehand.
    std::string second = app::MakePrivateRuntimeDir(why);
    ASSERT_FALSE(first.empty()) << why;
    EXPECT_NE(first, second);
    EXPECT_EQ(std::filesystem::path(first).parent_path(), base);
    struct stat info {};
    ASSERT_EQ(stat(first.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());

    // A file is left inside, so RemoveRuntimeDir must delete a folder that still has contents.
    std::ofstream(first + "/left-behind") << "x";
    app::RemoveRuntimeDir(first);
    app::RemoveRuntimeDir(second);
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(second));

    if (oldTmp) {
        setenv("TMPDIR", saved.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    // remove_all also takes the pre-made folder, which the test never removes on its own.
    std::filesystem::remove_all(base);
}

}  // namespace
