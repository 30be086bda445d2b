// The trace's strings: any bytes in, JSON out.
#include <gtest/gtest.h>

#include "platform/tape/trace.h"
#include "support/json.h"

namespace {

// Raw input bytes, and the exact JSON literal that JsonString must return for them.
struct Bytes {
    std::string in;
    std::string json;
};

class JsonStrings : public ::testing::TestWithParam<Bytes> {};

// Each case must match exactly and also parse as JSON, so every escape is checked to be valid.
TEST_P(JsonStrings, KeepUtf8AndReplaceWhatIsNot) {
    std::string json = platform::tape::JsonString(GetParam().in);
    EXPECT_EQ(json, GetParam().json);
    testing_support::Json value;
    std::string why;
    EXPECT_TRUE(testing_support::ParseJson(json, value, why)) << why;
}

// The sequence written in place of each byte that is not valid UTF-8.
const std::string kReplacement = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Bytes, JsonStrings,
    ::testing::Values(Bytes{"Form1.Command1", "\"Form1.Command1\""},
                      Bytes{"quote \" slash \\ tab \t", R"("quote \" slash \\ tab \t")"},
                      Bytes{std::string("nul \0 bell \x07", 12), R"("nul \u0000 bell \u0007")"},
                      Bytes{"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
                            "\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
                      Bytes{"a\xff"
                            "b",
                            "\"a" + kReplacement + "b\""},
                      Bytes{"\xc0\xaf", "\"" + kReplacement + kReplacement + "\""},  // overlong
                      Bytes{"\xed\xa0\x80",
                            "\"" + kReplacement + kReplacement + kReplacement + "\""},  // surrogate
                      Bytes{"\xf4\x90\x80\x80", "\"" + kReplacement + kReplacement + kReplacement +
                                                    kReplacement + "\""},  // beyond U+10FFFF
                      Bytes{"\xe2\x82", "\"" + kReplacement + kReplacement + "\""}));  // cut short

}  // namespace
