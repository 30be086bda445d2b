// Input quoted in a message shows every byte a terminal would act on, and every
// byte that is not UTF-8, escaped: a message stays one printable line.
#include <gtest/gtest.h>

#include "platform/core/printable.h"

namespace {

struct Quoted {
    const char* name;
    std::string input;
    std::string shown;
};

class Printable : public ::testing::TestWithParam<Quoted> {};

TEST_P(Printable, ShowsInputAsOnePrintableLine) {
    EXPECT_EQ(platform::Printable(GetParam().input), GetParam().shown);
    // Shown twice, it reads the same as shown once.
    EXPECT_EQ(platform::Printable(GetParam().shown), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Printable,
    ::testing::Values(
        Quoted{"PlainWords", "click Form2.Command1", "click Form2.Command1"},
        Quoted{"Backslashes", "\\intro.wav a\\x1b", "\\intro.wav a\\x1b"},
        Quoted{"TerminalEscapes", "\x1b[2J\x1b[31mred", "\\x1b[2J\\x1b[31mred"},
        Quoted{"LineBreaksAndTabs", "a\nb\rc\td", "a\\x0ab\\x0dc\\x09d"},
        Quoted{"NulAndDelete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        Quoted{"Utf8", "F\xc3\xb6rm \xf0\x9f\x98\x80", "F\xc3\xb6rm \xf0\x9f\x98\x80"},
        Quoted{"NotUtf8", "\xff\xfe", "\\xff\\xfe"},
        Quoted{"CutSequence", "a\xe2\x82", "a\\xe2\\x82"},
        Quoted{"Overlong", "\xc0\xaf", "\\xc0\\xaf"},
        Quoted{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        Quoted{"PastUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        // A terminal takes U+009B for an escape; the others break or turn the line.
        Quoted{"C1Control",
               "\xc2\x9b"
               "2J",
               "\\xc2\\x9b2J"},
        Quoted{"LineSeparator", "a\xe2\x80\xa8z", "a\\xe2\\x80\\xa8z"},
        Quoted{"RightToLeftOverride", "\xe2\x80\xaegnp.exe", "\\xe2\\x80\\xaegnp.exe"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
