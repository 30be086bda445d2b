// jonglara-sim at the edges: output it cannot write, bytes that are not text, paths
// it cannot take as given, scripts that are not files, and a run with no runtime
// folder of its own.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "support/json.h"
#include "support/program_run.h"
#include "support/sim_run.h"

namespace {

using testing_support::Json;
using testing_support::OnStage;
using testing_support::ParseJson;
using testing_support::RunOnInput;
using testing_support::RunSim;
using testing_support::RunSimInto;
using testing_support::RunSimOnPath;

// A scratch folder, gone with the test.
class Scratch {
  public:
    Scratch() {
        char name[] = "/tmp/jonglara-edges-XXXXXX";
        path_ = mkdtemp(name);
    }
    ~Scratch() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }
    // The names in the folder, as bytes.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        if (DIR* dir = opendir(path_.c_str())) {
            while (dirent* entry = readdir(dir)) {
                std::string name = entry->d_name;
                if (name != "." && name != "..") names.insert(name);
            }
            closedir(dir);
        }
        return names;
    }

  private:
    std::string path_;
};

struct Unwritable {
    const char* name;
    const char* script;
    const char* redirect;
};

class UnwritableTrace : public ::testing::TestWithParam<Unwritable> {};

// A cut-off trace must not pass for a whole run.
TEST_P(UnwritableTrace, EndsTheRunWithAMessageAndStatusFour) {
    auto run = RunSimInto(GetParam().script, GetParam().redirect);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_NE(run.errors.find("jonglara-sim: cannot write the trace"), std::string::npos)
        << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, UnwritableTrace,
    ::testing::Values(Unwritable{"FullDiskAtTheLastFlush", "50 end\n", "> /dev/full"},
                      Unwritable{"FullDiskMidRun", "0 click Form2.Command1\n5000 end\n",
                                 "> /dev/full"},
                      Unwritable{"ClosedOutput", "50 end\n", ">&-"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SimEdges, EveryTraceLineIsJsonWhateverBytesTheScriptHolds) {
    Scratch scratch;
    std::string script =
        "10 click \xff.x\n20 click Form1.\xc3\x28\n30 set \xfe\xfe.y v\xff\n"
        "40 click \xed\xa0\x80\x01\n50 shot " +
        scratch.Path() + "/no/such/\xe2\x82.png\n60 end\n";
    auto run = RunSim(OnStage(script), {"--no-frames"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    int ignored = 0;
    for (const auto& line : run.lines) {
        Json value;
        std::string why;
        EXPECT_TRUE(ParseJson(line, value, why)) << why << ": " << line;
        if (value["event"].text == "ignored") {
            ++ignored;
            // What cannot be shown as it is shows as U+FFFD.
            EXPECT_NE(value["why"].text.find("\xEF\xBF\xBD"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(ignored, 5);
}

struct ShotPath {
    const char* name;
    std::string file;  // the name in the scratch folder the line gives
    bool written;      // whether a file of exactly that name is expected
};

class ShotPaths : public ::testing::TestWithParam<ShotPath> {};

// A shot writes the file it names, byte for byte, or none at all.
TEST_P(ShotPaths, WriteExactlyTheNamedFileOrAreIgnored) {
    Scratch scratch;
    auto run =
        RunSim("10 shot " + scratch.Path() + "/" + GetParam().file + "\n20 end\n", {"--no-frames"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    auto ignored = run.With("\"event\":\"ignored\"");
    if (GetParam().written) {
        EXPECT_TRUE(ignored.empty()) << ignored[0];
        EXPECT_EQ(scratch.Names(), std::set<std::string>{GetParam().file});
    } else {
        ASSERT_EQ(ignored.size(), 1u);
        EXPECT_TRUE(scratch.Names().empty()) << *scratch.Names().begin();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShotPaths,
    ::testing::Values(ShotPath{"Plain", "stage.png", true},
                      ShotPath{"NotUtf8", "\xff\xfe.png", true},
                      ShotPath{"NulInTheName", std::string("a\0b.png", 7), false},
                      ShotPath{"NulAtTheEnd", std::string("a.png\0", 6), false},
                      ShotPath{"IntoAMissingFolder", "missing/a.png", false}),
    [](const auto& test) { return std::string(test.param.name); });

// A shot writes into a regular file or a new one only, and never waits: a FIFO that
// nobody reads would hold the run for ever, one that somebody reads or a device
// would take the picture somewhere else. Each is ignored at once.
TEST(SimEdges, AShotIntoAFifoOrADeviceIsIgnoredAtOnce) {
    Scratch scratch;
    std::string unread = scratch.Path() + "/unread.png", read = scratch.Path() + "/read.png";
    ASSERT_EQ(mkfifo(unread.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(read.c_str(), 0600), 0);
    int reader = open(read.c_str(), O_RDONLY | O_NONBLOCK);
    auto run = RunSim("10 shot " + unread + "\n20 shot " + read + "\n30 shot /dev/null\n40 end\n",
                      {"--no-frames"}, {}, 30);
    close(reader);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    auto ignored = run.With("\"event\":\"ignored\"");
    ASSERT_EQ(ignored.size(), 3u);
    EXPECT_NE(ignored[0].find("No such device or address"), std::string::npos) << ignored[0];
    EXPECT_NE(ignored[1].find("it is not a regular file"), std::string::npos) << ignored[1];
    EXPECT_NE(ignored[2].find("it is not a regular file"), std::string::npos) << ignored[2];
}

TEST(SimEdges, AShotNeverWritesIntoTheTrace) {
    auto run =
        RunSim(OnStage("10 shot /dev/stdout\n20 shot /proc/self/fd/1\n30 end\n"), {"--no-frames"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const auto& line : run.lines) {
        Json value;
        std::string why;
        EXPECT_TRUE(ParseJson(line, value, why)) << why << ": " << line.substr(0, 80);
    }
    EXPECT_EQ(run.With("it is the trace's output").size(), 2u);
}

struct Unreadable {
    const char* name;
    std::string path;
};

class UnreadableScripts : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableScripts, ExitWithTwoAndSayCannotRead) {
    auto run = RunSimOnPath(GetParam().path);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.errors.find("cannot read script " + GetParam().path), std::string::npos)
        << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Paths, UnreadableScripts,
                         ::testing::Values(Unreadable{"AFolder", "/tmp"},
                                           Unreadable{"AMissingFile", "/nonexistent/script.txt"}),
                         [](const auto& test) { return std::string(test.param.name); });

// A script is read a line at a time, and no line may be longer than 64 KiB: an
// input that never ends a line is refused at once, in little memory.
struct EndlessInput {
    const char* name;
    std::string feed;  // as RunOnInput takes it
    std::string says;
};

class EndlessScripts : public ::testing::TestWithParam<EndlessInput> {};

// A script is read a line at a time, and no line may be longer than 64 KiB: an
// input that never ends a line is refused at once, in little memory.
TEST_P(EndlessScripts, AreRefusedAtOnceWithOneLine) {
    Scratch scratch;
    auto run = RunOnInput({JONGLARA_SIM}, scratch.Path(), GetParam().feed);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.errors, "jonglara-sim: " + GetParam().says + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EndlessScripts,
    ::testing::Values(EndlessInput{"DevZero", "/dev/zero",
                                   "script line 1: longer than 65536 bytes"},
                      EndlessInput{"AFifoFedWithoutEnd", "cat /dev/zero > INPUT",
                                   "script line 1: longer than 65536 bytes"},
                      EndlessInput{"AFifoThatStopsEndingLines",
                                   "{ printf '0 key Z\\n'; yes Z | tr -d '\\n'; } > INPUT",
                                   "script line 2: longer than 65536 bytes"},
                      EndlessInput{"AFileTooLargeToBeAScript", "sparse",
                                   "script line 1: longer than 65536 bytes"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SimEdges, AScriptFromAFifoIsReadAsItComes) {
    Scratch scratch;
    auto run =
        RunOnInput({JONGLARA_SIM, "--no-frames"}, scratch.Path(),
                   "{ printf '0 click Form2.Command1\\n'; sleep 1; printf '500 end\\n'; } > INPUT");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.out.find(R"({"t":500,"event":"end","reason":"script"})"), std::string::npos)
        << run.out;
}

// With no XDG_RUNTIME_DIR the run makes its own private folder in TMPDIR, never a
// predictable one that someone else could have made first, and leaves nothing.
TEST(SimEdges, WithoutARuntimeFolderTheRunMakesAPrivateOneAndRemovesIt) {
    Scratch scratch;
    auto run =
        RunSim("10 end\n", {"--no-frames"}, {"-u XDG_RUNTIME_DIR", "TMPDIR=" + scratch.Path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(scratch.Names().empty()) << *scratch.Names().begin();
}

}  // namespace
