// A file the game is given (a sound file) is read boundedly: anything but a
// regular file is refused at once, without waiting, and a file too large before a
// byte of it is read. Each read runs in a child with a memory ceiling and an alarm,
// so that a read that would block or grow without end fails the test instead.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/regular_file.h"
#include "platform/core/wave_file.h"

namespace {

constexpr rlim_t kMemoryCeiling = rlim_t{512} << 20;

struct Outcome {
    int status = -1;  // 0 read, 1 refused, else how the child ended
    std::string why;
    std::size_t bytes = 0;
};

Outcome ReadInAChild(const std::string& path) {
    int report[2];
    if (pipe(report) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(report[0]);
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's shadow memory needs address space
        rlimit ceiling{kMemoryCeiling, kMemoryCeiling};
        setrlimit(RLIMIT_AS, &ceiling);
#endif
        alarm(10);
        std::vector<std::byte> bytes;
        std::string why;
        bool read = platform::ReadRegularFile(path, platform::kMaxWaveFileBytes, bytes, why);
        std::string message = std::to_string(bytes.size()) + " " + why;
        if (write(report[1], message.data(), message.size()) < 0) _exit(3);
        _exit(read ? 0 : 1);
    }
    close(report[1]);
    std::string message;
    char buffer[4096];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Outcome outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    outcome.bytes = std::strtoull(message.c_str(), nullptr, 10);
    outcome.why = message.substr(std::min(message.find(' ') + 1, message.size()));
    return outcome;
}

struct Input {
    const char* name;
    const char* says;  // "" for a file that is read
};

class Inputs : public ::testing::TestWithParam<Input> {
  protected:
    void SetUp() override {
        char name[] = "/tmp/jonglara-input-XXXXXX";
        folder_ = mkdtemp(name);
        std::ofstream(folder_ + "/ARegularFile") << "RIFF....WAVE";
        ASSERT_EQ(mkfifo((folder_ + "/AFifo").c_str(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", folder_ + "/ADevice");
        std::filesystem::create_directory(folder_ + "/AFolder");
        // Sparse: it takes no room on the disk, and claims 100 MiB.
        std::ofstream(folder_ + "/AFileTooLarge").flush();
        std::filesystem::resize_file(folder_ + "/AFileTooLarge", 100 << 20);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

TEST_P(Inputs, AreReadOrRefusedAtOnce) {
    Outcome outcome = ReadInAChild(folder_ + "/" + GetParam().name);
    if (std::string(GetParam().says).empty()) {
        EXPECT_EQ(outcome.status, 0) << outcome.why;
        EXPECT_EQ(outcome.bytes, 12u);
    } else {
        EXPECT_EQ(outcome.status, 1) << "ended " << outcome.status;
        EXPECT_EQ(outcome.why, GetParam().says);
        EXPECT_EQ(outcome.bytes, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Inputs,
    ::testing::Values(Input{"ARegularFile", ""}, Input{"AFifo", "it is a FIFO, not a file"},
                      Input{"ADevice", "it is a device, not a file"},
                      Input{"AFolder", "it is a folder, not a file"},
                      Input{"AFileTooLarge",
                            "it holds 104857600 bytes, more than the 67108864 a file may"},
                      Input{"Missing", "No such file or directory"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace

namespace {

// A long theme is held once: read into room of its own size, never moved to
// larger room on the way (which would copy it and hold it twice for a moment).
TEST(RegularFile, IsReadWholeIntoRoomOfItsOwnSize) {
    char name[] = "/tmp/jonglara-theme-XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    std::vector<std::byte> written(3 * 1024 * 1024 + 17);
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = static_cast<std::byte>(i * 7 + i / 4096);
    ASSERT_EQ(write(fd, written.data(), written.size()), static_cast<ssize_t>(written.size()));
    close(fd);

    std::vector<std::byte> bytes;
    std::string why;
    ASSERT_TRUE(platform::ReadRegularFile(name, platform::kMaxWaveFileBytes, bytes, why)) << why;
    unlink(name);
    EXPECT_TRUE(bytes == written);
    EXPECT_EQ(bytes.capacity(), written.size());
}

}  // namespace
