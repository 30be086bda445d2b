// The sim's script and command line: what they take, and how they refuse.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/sim/options.h"
#include "platform/tape/script.h"

namespace {

using namespace platform::sim;
using namespace platform::tape;

// Gives the script as one string, so each test states its whole input inline; ParseScript reads it
// through a stream.
std::vector<ScriptLine> Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseScript(in);
}

TEST(Script, ReadsEveryVerbAndSkipsCommentsAndBlankLines) {
    // The comment and the blank line are skipped but still counted, which is why the first verb
    // line is numbered 3; two lines may share a time (20).
    auto lines = Parse(
        "# a comment\n\n10 key Z\n20 click Form2.Command1\n20 answer Cancel\n"
        "30 set frmOptions.Combo1 Show  time \n40 shot /tmp/a.png\n50 end\n");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].verb, Verb::Key);
    EXPECT_EQ(lines[0].lineNumber, 3);
    EXPECT_EQ(lines[1].target, "Form2.Command1");
    EXPECT_EQ(lines[2].target, "Cancel");
    EXPECT_EQ(lines[3].target, "frmOptions.Combo1");
    EXPECT_EQ(lines[3].value, "Show  time ");  // the rest of the line, spaces kept
    // For shot the target is the file path.
    EXPECT_EQ(lines[4].target, "/tmp/a.png");
    EXPECT_EQ(lines[5].time, 50);
}

// One script line and the target and value it must give; an empty value means the verb takes none.
struct Separated {
    const char* line;
    const char* target;
    const char* value;
};

class Separators : public ::testing::TestWithParam<Separated> {};

// Spaces and tabs separate the words of every verb alike.
TEST_P(Separators, AreSpacesAndTabsForEveryVerb) {
    auto lines = Parse(GetParam().line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].time, 10);
    EXPECT_EQ(lines[0].target, GetParam().target);
    EXPECT_EQ(lines[0].value, GetParam().value);
}

// After the target exactly one space or tab is taken as separator and the rest is the value, so
// "Show\ttime" keeps its inner tab and "\t two  words " its leading tab; a trailing \r is dropped,
// and trailing whitespace after a one-word target is dropped, while a space inside a shot path
// stays.
INSTANTIATE_TEST_SUITE_P(
    Lines, Separators,
    ::testing::Values(Separated{"10\tkey\tZ\n", "Z", ""},
                      Separated{"\t10 \t click\t Form2.Command1 \t\n", "Form2.Command1", ""},
                      Separated{"10\tanswer\tOK\n", "OK", ""},
                      Separated{"10\tset\tfrmOptions.Combo1\tShow\ttime\n", "frmOptions.Combo1",
                                "Show\ttime"},
                      Separated{"10 set\tfrmOptions.Text1 \t two  words \r\n", "frmOptions.Text1",
                                "\t two  words "},
                      Separated{"10\tshot\t/tmp/a b.png\t\n", "/tmp/a b.png", ""}));

// Single letters of either case and digits pass, as do named keys and F1 to F12; F0, F13, the long
// name Escape and two letters are refused.
TEST(Script, KnowsTheKeyNames) {
    for (const char* name : {"Z", "m", "7", "Space", "Esc", "Enter", "Tab", "Shift", "Ctrl", "Alt",
                             "Left", "Right", "Up", "Down", "F1", "F12"}) {
        EXPECT_TRUE(IsKeyName(name)) << name;
    }
    for (const char* name : {"", "F0", "F13", "Escape", "ZZ", "#"})
        EXPECT_FALSE(IsKeyName(name)) << name;
}

// A script that must be refused and a piece of text the error message must contain.
struct BadLine {
    std::string script;
    const char* mentions;
};

class BadScript : public ::testing::TestWithParam<BadLine> {};

// Returning normally reaches FAIL, so only a thrown ScriptError passes.
TEST_P(BadScript, NamesTheLineAndWhatIsWrong) {
    try {
        Parse(GetParam().script);
        FAIL() << "accepted: " << GetParam().script;
    } catch (const ScriptError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find(GetParam().mentions), std::string::npos) << what;
        // The line's own words are quoted printable: the message is one plain line.
        for (char c : what)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScript,
    ::testing::Values(BadLine{"abc key Z\n", "line 1: 'abc'"}, BadLine{"-5 key Z\n", "line 1"},
                      BadLine{"10 key Z\n\n5 key Z\n", "line 3: time goes backwards"},
                      BadLine{"10 jump\n", "unknown verb 'jump'"}, BadLine{"10\n", "no verb"},
                      BadLine{"10 key Banana\n", "unknown key 'Banana'"},
                      BadLine{"10 answer Maybe\n", "answer takes OK or Cancel"},
                      BadLine{"10 set Form1\n", "set takes WINDOW.CONTROL VALUE"},
                      BadLine{"10 set Form1.Combo1\t\n", "set takes WINDOW.CONTROL VALUE"},
                      BadLine{"10 click Form1\tForm2\n", "click takes"},
                      BadLine{"10 click\n", "click takes"}, BadLine{"10 shot\n", "shot takes"},
                      BadLine{"10 end now\n", "end takes nothing"},
                      BadLine{"10 key \x1b[2J\x1b[31mred\n", "unknown key '\\x1b[2J\\x1b[31mred'"},
                      BadLine{"10 k\xffy Z\n", "unknown verb 'k\\xffy'"},
                      BadLine{"1\a key Z\n", "line 1: '1\\x07' is not a time"},
                      BadLine{"10 key Z\n10 key " + std::string(70000, 'Z') + "\n",
                              "line 2: longer than 65536 bytes"}));

// With only the script path given: 16 bits per pixel, 600000 for until, clock start 0 and frames
// on.
TEST(Options, DefaultsAndEveryOption) {
    SimOptions plain = ParseSimOptions({"run.txt"});
    EXPECT_EQ(plain.bpp, 16);
    EXPECT_EQ(plain.until, 600000);
    EXPECT_EQ(plain.clockStart, 0);
    EXPECT_TRUE(plain.frames);
    // The smallest int is accepted as clock start; the expected value is written -2147483647 - 1
    // because 2147483648 does not fit an int.
    SimOptions all =
        ParseSimOptions({"--args", "nosound", "--bpp", "32", "--sound", "missing:lose.wav",
                         "--clock-start", "-2147483648", "--until", "10", "--no-frames", "-"});
    EXPECT_EQ(all.args, "nosound");
    EXPECT_EQ(all.bpp, 32);
    EXPECT_EQ(all.sound, SoundMode::Missing);
    EXPECT_EQ(all.missingFile, "lose.wav");
    EXPECT_EQ(all.clockStart, -2147483647 - 1);
    EXPECT_EQ(all.until, 10);
    EXPECT_FALSE(all.frames);
    EXPECT_EQ(all.script, "-");
}

class BadOptions : public ::testing::TestWithParam<std::vector<std::string>> {};

// Each case must throw OptionError, not return defaults.
TEST_P(BadOptions, AreRefused) {
    EXPECT_THROW(ParseSimOptions(GetParam()), OptionError);
}

// Refused: no arguments, a non-number or missing bpp, an unknown sound mode, missing: with no
// file, a clock start one past the int range, a negative until, an unknown flag and two script
// paths.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadOptions,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--bpp", "x", "s"},
                      std::vector<std::string>{"--bpp"},
                      std::vector<std::string>{"--sound", "loud", "s"},
                      std::vector<std::string>{"--sound", "missing:", "s"},
                      std::vector<std::string>{"--clock-start", "2147483648", "s"},
                      std::vector<std::string>{"--until", "-1", "s"},
                      std::vector<std::string>{"--frobnicate", "s"},
                      std::vector<std::string>{"a", "b"}));

}  // namespace
