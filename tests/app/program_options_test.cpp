// The desktop program's own options, taken off the command line before the game
// sees the rest.
#include <gtest/gtest.h>

#include "app/program_options.h"
#include "support/program_run.h"

namespace {

// One command line and the options it should leave. The expected value is built in the field order
// record, replay, trace, game, zoom, as the rows below show, so {"r", {}, {}, {"-platform",
// "offscreen"}} records to r and passes Qt's own words on to the game.
struct Taking {
    const char* name;
    std::vector<std::string> args;
    app::ProgramOptions expected;
};

class Takings : public ::testing::TestWithParam<Taking> {};

TEST_P(Takings, LeaveTheGameItsOwnWords) {
    app::ProgramOptions options;
    std::string why;
    // Only these five fields are compared. The words the parser does not take stay in game in
    // their order, as TraceAfter shows with a and b on either side of the trace option.
    ASSERT_TRUE(app::TakeProgramOptions(GetParam().args, options, why)) << why;
    EXPECT_EQ(options.record, GetParam().expected.record);
    EXPECT_EQ(options.replay, GetParam().expected.replay);
    EXPECT_EQ(options.trace, GetParam().expected.trace);
    EXPECT_EQ(options.game, GetParam().expected.game);
    EXPECT_EQ(options.zoom, GetParam().expected.zoom);
}

// NothingAtAll expects a default ProgramOptions, so an empty line gives no files, no game words
// and the default zoom.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Takings,
    ::testing::Values(
        Taking{"None", {"nosound"}, {{}, {}, {}, {"nosound"}}}, Taking{"NothingAtAll", {}, {}},
        Taking{"RecordFirst", {"--record", "run.txt", "nosound"}, {"run.txt", {}, {}, {"nosound"}}},
        Taking{"TraceAfter", {"a", "--trace", "t.json", "b"}, {{}, {}, "t.json", {"a", "b"}}},
        Taking{"ReplayAndTrace", {"--replay", "r.txt", "--trace", "t"}, {{}, "r.txt", "t", {}}},
        Taking{"QtsOptionsStay",
               {"-platform", "offscreen", "--record", "r"},
               {"r", {}, {}, {"-platform", "offscreen"}}},
        Taking{"Zoom", {"--zoom", "3", "nosound"}, {{}, {}, {}, {"nosound"}, 3}},
        Taking{"ZoomWithAReplay", {"--replay", "r", "--zoom", "4"}, {{}, "r", {}, {}, 4}}),
    [](const auto& param) { return std::string(param.param.name); });

struct Refusal {
    const char* name;
    std::vector<std::string> args;
    std::string why;
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

// A refusal is checked only by its return value and its one-line reason; what the options hold
// afterwards is not looked at.
TEST_P(Refusals, SayWhy) {
    app::ProgramOptions options;
    std::string why;
    EXPECT_FALSE(app::TakeProgramOptions(GetParam().args, options, why));
    EXPECT_EQ(why, GetParam().why);
}

// An empty file name counts as none, and a repeated option is refused even with the same value.
// Any zoom outside 1 to 4, trailing characters as in 2x, or no value at all gets the same reason.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Refusals,
    ::testing::Values(Refusal{"NoFile", {"nosound", "--record"}, "--record needs a file"},
                      Refusal{"EmptyFile", {"--trace", ""}, "--trace needs a file"},
                      Refusal{"Twice", {"--trace", "a", "--trace", "b"}, "--trace is given twice"},
                      Refusal{"RecordAndReplay",
                              {"--record", "a", "--replay", "b"},
                              "--record and --replay cannot go together"},
                      Refusal{"ReplayWithWords",
                              {"--replay", "r.txt", "nosound"},
                              "a replay takes its command line from its recording, not 'nosound'"},
                      Refusal{"ZoomTooLarge", {"--zoom", "5"}, "--zoom takes 1, 2, 3 or 4"},
                      Refusal{"ZoomNotANumber", {"--zoom", "2x"}, "--zoom takes 1, 2, 3 or 4"},
                      Refusal{"ZoomWithout", {"--zoom"}, "--zoom takes 1, 2, 3 or 4"},
                      Refusal{
                          "ZoomTwice", {"--zoom", "2", "--zoom", "2"}, "--zoom is given twice"}),
    [](const auto& param) { return std::string(param.param.name); });

// An empty list joins to the empty string, with no stray space.
TEST(ProgramOptions, TheGameSeesItsWordsJoinedBySpaces) {
    EXPECT_EQ(app::JoinArguments({"nosound", "x"}), "nosound x");
    EXPECT_EQ(app::JoinArguments({}), "");
}

// A bad option is said in one line, with status 2, before any window is wanted.
TEST(ProgramOptions, ABadOneEndsTheProgramWithStatusTwo) {
    // With no display set, the exact expected error shows that the options are refused before
    // anything reports the missing display.
    auto run = testing_support::RunProgram({JONGLARA_PROGRAM, "nosound", "--record"},
                                           {"-u DISPLAY", "-u WAYLAND_DISPLAY"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "jonglara: --record needs a file\n");
}

}  // namespace
