// The sound operations on a recording device: loading into a buffer variable,
// the theme table, and plays on buffers that are not there.
#include <gtest/gtest.h>

#include "sound/sound_ops.h"
#include "sound/sound_start.h"
#include "sound/themes.h"
#include "support/recording_sound.h"

namespace {

using testing_support::RecordingSound;

// Each test starts from a reset sound state with a fresh recording device and the app path
// "/game", and resets again afterwards, so no buffer, theme index or device carries over between
// tests.
class SoundOps : public ::testing::Test {
  protected:
    void SetUp() override {
        sound::ResetSoundState();
        auto owned = std::make_unique<RecordingSound>();
        // The fixture keeps a raw pointer for reading the log and the missing set, while
        // sound::SoundDevice owns the object.
        device = owned.get();
        sound::SoundDevice = std::move(owned);
        sound::AppPath = "/game";
    }
    void TearDown() override { sound::ResetSoundState(); }
    RecordingSound* device = nullptr;
};

// The new music is loaded before the old is let go: a failed load leaves it.
TEST_F(SoundOps, ALoadReplacesTheBufferAndReleasesTheOldOne) {
    ASSERT_TRUE(sound::LoadSound("\\theme1.wav", sound::MusicBuffer));
    ASSERT_TRUE(sound::LoadSound("\\win.wav", sound::MusicBuffer));
    EXPECT_EQ(device->log, (std::vector<std::string>{
                               "load MusicBuffer /game\\theme1.wav",
                               "load MusicBuffer /game\\win.wav",
                               "release MusicBuffer /game\\theme1.wav",
                           }));
}

TEST_F(SoundOps, AFailedLoadKeepsTheMusicItHad) {
    ASSERT_TRUE(sound::LoadTheme(2));
    // Putting the path in the device's missing set makes its load of theme3 fail, so the looping
    // play that follows must still reach the theme2 buffer.
    device->missing.insert("/game\\theme3.wav");
    EXPECT_FALSE(sound::LoadTheme(3));
    EXPECT_EQ(sound::ThemeIndex, 2);
    sound::PlayLooping(sound::MusicBuffer);
    EXPECT_EQ(device->log.back(), "loop MusicBuffer /game\\theme2.wav");
}

TEST_F(SoundOps, ReloadingTheSameFileMakesANewBuffer) {
    ASSERT_TRUE(sound::LoadTheme(1));
    ASSERT_TRUE(sound::LoadTheme(1));
    // Two loads and then one release: the second load of the same file still makes a new buffer,
    // and only the first buffer is released.
    EXPECT_EQ(device->log.size(), 3u);
    EXPECT_EQ(device->log[2], "release MusicBuffer /game\\theme1.wav");
}

struct ThemeCase {
    std::int16_t index;
    const char* musicName;
    const char* file;
};

// The SoundOps fixture's setup and teardown run around each row of the theme table.
class ThemeTable : public SoundOps, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeTable, IndexNameAndFileBelongTogether) {
    const ThemeCase& c = GetParam();
    ASSERT_TRUE(sound::LoadTheme(c.index));
    EXPECT_EQ(sound::ThemeIndex, c.index);
    // The device sees the app path joined to the file, so index 3 logs "load MusicBuffer
    // /game\theme3.wav".
    EXPECT_EQ(device->log.back(), std::string("load MusicBuffer /game") + c.file);
    ASSERT_NE(sound::ThemeByName(c.musicName), nullptr);
    EXPECT_EQ(sound::ThemeByName(c.musicName)->index, c.index);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeTable,
                         ::testing::Values(ThemeCase{1, "Trials", "\\theme1.wav"},
                                           ThemeCase{2, "Triumph", "\\theme2.wav"},
                                           ThemeCase{3, "Showtime", "\\theme3.wav"},
                                           ThemeCase{4, "Tribal", "\\theme4.wav"}));

TEST_F(SoundOps, MusicNamesMatchExactlyAndIndicesOutsideTheTableLoadNothing) {
    // Different letter case, a trailing space, an empty name and a prefix each find no theme.
    for (const char* name : {"showtime", "Showtime ", "", "Trial"})
        EXPECT_EQ(sound::ThemeByName(name), nullptr) << name;
    for (int index : {0, 5, -1})
        EXPECT_FALSE(sound::LoadTheme(static_cast<std::int16_t>(index))) << index;
    // Because no index loaded anything, the device saw no call and ThemeIndex keeps its reset
    // value of 0.
    EXPECT_TRUE(device->log.empty());
    EXPECT_EQ(sound::ThemeIndex, 0);
}

TEST_F(SoundOps, PlaysAndStopsOnABufferNeverLoadedDoNothing) {
    sound::PlayOnce(sound::IntroBuffer);
    sound::PlayLooping(sound::MusicBuffer);
    sound::StopSound(sound::MusicBuffer);
    EXPECT_TRUE(device->log.empty());
}

TEST_F(SoundOps, TheBankStopsAtTheFirstFileThatFailsAndKeepsWhatItLoaded) {
    device->missing.insert("/game\\theme4.wav");
    EXPECT_FALSE(sound::LoadSoundBank());
    // Four loads that succeed and then the failed theme4 load: nothing after the failure reaches
    // the device.
    EXPECT_EQ(device->log.size(), 5u);
    EXPECT_EQ(device->log.back(), "failed Theme4Buffer /game\\theme4.wav");
    EXPECT_TRUE(sound::IntroBuffer && sound::MusicBuffer && sound::Theme2Buffer &&
                sound::Theme3Buffer);
    EXPECT_FALSE(sound::Theme4Buffer || sound::LoseBuffer);
}

TEST_F(SoundOps, WithoutADeviceNothingLoads) {
    // Once the device is gone, a single load and the whole bank both report failure.
    sound::SoundDevice.reset();
    EXPECT_FALSE(sound::LoadSound("\\intro.wav", sound::IntroBuffer));
    EXPECT_FALSE(sound::LoadSoundBank());
}

}  // namespace
