// The music and the sound switch as the options dialog's OK leaves them: which
// theme loads, what plays or stops, and what the game calls its music after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/music_choice.h"
#include "sound/sound_ops.h"
#include "sound/sound_start.h"
#include "support/recording_sound.h"

namespace {

using testing_support::RecordingSound;

struct ChoiceCase {
    const char* name;
    bool silentBefore;
    const char* chosen;
    bool soundOn;
    std::vector<std::string> log;  // what the device did after theme 1 was loaded
    bool silentAfter;
    const char* musicNameAfter;
};

class MusicChoice : public ::testing::TestWithParam<ChoiceCase> {
  protected:
    void SetUp() override {
        sound::ResetSoundState();
        auto owned = std::make_unique<RecordingSound>();
        device = owned.get();
        sound::SoundDevice = std::move(owned);
        sound::AppPath = "/game";
        sound::MusicName = "Trials";
        ASSERT_TRUE(sound::LoadTheme(1));
        device->log.clear();
    }
    void TearDown() override { sound::ResetSoundState(); }
    RecordingSound* device = nullptr;
};

TEST_P(MusicChoice, LeavesTheMusicAndTheSwitchAsChosen) {
    const ChoiceCase& c = GetParam();
    sound::NoSound = c.silentBefore;
    sound::ApplyMusicChoice(c.chosen, c.soundOn);
    EXPECT_EQ(device->log, c.log);
    EXPECT_EQ(sound::NoSound, c.silentAfter);
    EXPECT_EQ(sound::MusicName, c.musicNameAfter);
}

const std::string kTheme1 = "MusicBuffer /game\\theme1.wav";
const std::string kTheme4 = "MusicBuffer /game\\theme4.wav";

INSTANTIATE_TEST_SUITE_P(
    Cases, MusicChoice,
    ::testing::Values(
        // The same theme chosen again is loaded again: it starts from its beginning.
        ChoiceCase{"SameThemeReloads",
                   false,
                   "Trials",
                   true,
                   {"load " + kTheme1, "release " + kTheme1, "loop " + kTheme1, "loop " + kTheme1},
                   false,
                   "Trials"},
        ChoiceCase{"AnotherTheme",
                   false,
                   "Tribal",
                   true,
                   {"load " + kTheme4, "release " + kTheme1, "loop " + kTheme4, "loop " + kTheme4},
                   false,
                   "Tribal"},
        // The name is compared exactly: another spelling loads nothing, and the music
        // that plays goes on, though the name shown is the one typed.
        ChoiceCase{"NameInOtherLetters",
                   false,
                   "tribal",
                   true,
                   {"loop " + kTheme1, "loop " + kTheme1},
                   false,
                   "tribal"},
        ChoiceCase{"MutedWithAChoice",
                   false,
                   "Tribal",
                   false,
                   {"load " + kTheme4, "release " + kTheme1, "loop " + kTheme4, "stop " + kTheme4},
                   true,
                   "Tribal"},
        // A silent game keeps its old music and name; switched on, that music plays.
        ChoiceCase{
            "UnmutedKeepsTheOldMusic", true, "Tribal", true, {"loop " + kTheme1}, false, "Trials"},
        ChoiceCase{"MutedStaysMuted", true, "Tribal", false, {"stop " + kTheme1}, true, "Trials"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) {
        return std::string(param.param.name);
    });

}  // namespace
