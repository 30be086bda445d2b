// What the options mean for the performance: the settings read when the dialog
// opens, "Defaults", the holding limit's rule, and OK's three mappings.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/option_settings.h"
#include "stage_fixture.h"

namespace {

using engine::OptionSettings;
using testing_support::StageTest;

// Slider positions, and the SleepSpeed, throw speeds and Limbo the test expects OK to derive from
// them.
struct MappingCase {
    int tossHeight, speed, fatigueRate;
    std::int16_t sleepSpeed;
    float xDelta, yDelta, limbo;
};

class OptionMappings : public StageTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(OptionMappings, OkSetsThrowsPeriodAndFatigueFromTheSliders) {
    const MappingCase& c = GetParam();
    OptionSettings settings;
    settings.tossHeight = c.tossHeight;
    settings.speed = c.speed;
    settings.fatigueRate = c.fatigueRate;
    // OK also stores the toss height and speed positions as floats in OptionHeight and
    // OptionSpeed, which the dialog reads back when it next opens.
    engine::ApplyOptions(form(), settings);
    EXPECT_EQ(form().SleepSpeed, c.sleepSpeed);
    EXPECT_EQ(form().InitXDelta, c.xDelta);
    EXPECT_EQ(form().InitYDelta, c.yDelta);
    EXPECT_EQ(form().Limbo, c.limbo);
    EXPECT_EQ(form().OptionHeight, static_cast<float>(c.tossHeight));
    EXPECT_EQ(form().OptionSpeed, static_cast<float>(c.speed));
}

// The rows show each mapping. SleepSpeed is 3 times (10 - speed), so speed 9 gives 3. Limbo is 1 +
// 0.00005 times (rate + 1), so rate 2 gives 1.00015. Toss heights 1 to 5 pick the throw pairs from
// the lowest, -2 and -2.3, to the highest, -0.7 and -6.6.
INSTANTIATE_TEST_SUITE_P(Sliders, OptionMappings,
                         ::testing::Values(MappingCase{1, 1, 1, 27, -2.0f, -2.3f, 1.0001f},
                                           MappingCase{3, 5, 3, 15, -0.95f, -4.8f, 1.0002f},
                                           MappingCase{5, 10, 5, 0, -0.7f, -6.6f, 1.0003f},
                                           MappingCase{2, 9, 2, 3, -1.2f, -3.8f, 1.00015f},
                                           MappingCase{4, 2, 4, 24, -0.8f, -5.9f, 1.00025f}));

// What OK applies, the dialog shows again when it next opens; only the fatigue
// rate opens at its default whatever was chosen.
TEST_F(StageTest, TheDialogOpensOnWhatOkApplied) {
    // Each speed gives a different mix of switches, and 1 + speed % kHighestTossHeight keeps the
    // toss height between 1 and kHighestTossHeight.
    for (int speed = 1; speed <= engine::kFastestSpeed; ++speed) {
        OptionSettings chosen;
        chosen.tossHeight = 1 + speed % engine::kHighestTossHeight;
        chosen.speed = speed;
        chosen.fatigueRate = 4;
        chosen.fatigue = speed % 2 == 0;
        chosen.verticalThrows = speed % 3 == 0;
        chosen.holdingLimit = speed % 2 == 1;
        chosen.emptyTosses = speed % 4 == 0;
        chosen.movingArms = speed > 5;
        chosen.sound = speed % 2 == 0;
        engine::ApplyOptions(form(), chosen);
        // OptionsFromState takes the sound switch as an argument rather than from the stage, so
        // the chosen value is passed through.
        OptionSettings shown = engine::OptionsFromState(form(), chosen.sound);
        EXPECT_EQ(shown.tossHeight, chosen.tossHeight) << speed;
        EXPECT_EQ(shown.speed, chosen.speed) << speed;
        EXPECT_EQ(shown.fatigueRate, engine::kDefaultOptions.fatigueRate) << speed;
        EXPECT_EQ(shown.fatigue, chosen.fatigue) << speed;
        EXPECT_EQ(shown.verticalThrows, chosen.verticalThrows) << speed;
        EXPECT_EQ(shown.holdingLimit, chosen.holdingLimit) << speed;
        EXPECT_EQ(shown.emptyTosses, chosen.emptyTosses) << speed;
        EXPECT_EQ(shown.movingArms, chosen.movingArms) << speed;
        EXPECT_EQ(shown.sound, chosen.sound) << speed;
    }
}

// 0 and 6 lie outside the heights 1 to 5, and 2.5 falls between two of them; each one opens the
// dialog at the default height.
TEST_F(StageTest, ATossHeightOutsideTheTableOpensAtTheDefault) {
    for (float height : {0.0f, 2.5f, 6.0f}) {
        form().OptionHeight = height;
        EXPECT_EQ(engine::OptionsFromState(form(), true).tossHeight,
                  engine::kDefaultOptions.tossHeight)
            << height;
    }
}

struct LimitCase {
    std::int16_t balls;
    bool limitOn;
    bool switchable;
};

class HoldingLimitRule : public StageTest, public ::testing::WithParamInterface<LimitCase> {};

// Two balls or fewer cannot break the limit when it comes on; a limit that is on
// can always be switched off.
TEST_P(HoldingLimitRule, SwitchableWithTwoBallsOrFewerOrWhenOn) {
    form().NumBalls = GetParam().balls;
    form().HoldingLimit = GetParam().limitOn;
    EXPECT_EQ(engine::HoldingLimitSwitchable(form()), GetParam().switchable);
}

// Three balls with the limit off is the first case that cannot switch the limit on; with the limit
// already on, three balls can still switch it off.
INSTANTIATE_TEST_SUITE_P(Balls, HoldingLimitRule,
                         ::testing::Values(LimitCase{0, false, true}, LimitCase{2, false, true},
                                           LimitCase{3, false, false}, LimitCase{3, true, true},
                                           LimitCase{10, false, false}));

TEST(OptionDefaults, SetEverythingButASoundSwitchThePlayerCannotChange) {
    OptionSettings shown{1, 10, 5, true, false, false, true, false, false};
    // DefaultsOver replaces every shown field with its default. Its second argument decides the
    // sound switch: true resets it to the default, while false keeps whatever is shown.
    OptionSettings defaults = engine::DefaultsOver(shown, true);
    OptionSettings expected{5, 5, 1, false, true, true, false, true, true};
    // Packs all nine fields into a tuple in the same order, so a single check compares them all.
    auto fields = [](const OptionSettings& s) {
        return std::tuple(s.tossHeight, s.speed, s.fatigueRate, s.fatigue, s.sound,
                          s.verticalThrows, s.holdingLimit, s.emptyTosses, s.movingArms);
    };
    EXPECT_EQ(fields(defaults), fields(expected));
    EXPECT_FALSE(engine::DefaultsOver(shown, false).sound);
    shown.sound = true;
    EXPECT_TRUE(engine::DefaultsOver(shown, false).sound);
}

}  // namespace
