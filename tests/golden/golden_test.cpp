// The golden runs: each script in this folder, run through jonglara-sim, gives
// exactly the trace beside it, and so does each recording of a performance played
// on the desktop (NAME.recording, replayed, gives the trace the desktop wrote; the
// timed events that played it are in NAME.drive). A deliberate change of behaviour
// rewrites them with scripts/update-golden, so the difference is read in the commit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/program_run.h"
#include "support/sim_run.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Named(const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(JONGLARA_GOLDEN_DIR))
        if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The runner's options: a first line "#! OPTION ...".
std::vector<std::string> OptionsOf(const std::string& script) {
    std::vector<std::string> options;
    if (script.rfind("#!", 0) != 0) return options;
    std::istringstream words(script.substr(2, script.find('\n') - 2));
    for (std::string word; words >> word;)
        options.push_back(word);
    return options;
}

void ExpectTrace(const std::vector<std::string>& lines, const std::string& name) {
    std::istringstream expected(Read(fs::path(JONGLARA_GOLDEN_DIR) / (name + ".trace")));
    std::size_t number = 0;
    for (std::string line; std::getline(expected, line); ++number) {
        ASSERT_LT(number, lines.size()) << "the run ended before line " << number + 1 << ":\n"
                                        << line;
        ASSERT_EQ(lines[number], line) << "first difference at line " << number + 1;
    }
    EXPECT_EQ(lines.size(), number) << "the run went on past the expected trace";
}

class GoldenRuns : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenRuns, GiveTheirTraceExactly) {
    fs::path folder = JONGLARA_GOLDEN_DIR;
    std::string script = Read(folder / (GetParam() + ".script"));
    auto run = testing_support::RunSim(script, OptionsOf(script));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectTrace(run.lines, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenRuns, ::testing::ValuesIn(Named(".script")),
                         [](const auto& script) { return script.param; });

class GoldenRecordings : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenRecordings, ReplayToTheTraceTheDesktopWrote) {
    fs::path recording = fs::path(JONGLARA_GOLDEN_DIR) / (GetParam() + ".recording");
    auto run = testing_support::RunProgram({JONGLARA_SIM, "--replay", recording.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectTrace(testing_support::Lines(run.out), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Recordings, GoldenRecordings, ::testing::ValuesIn(Named(".recording")),
                         [](const auto& recording) { return recording.param; });

}  // namespace
