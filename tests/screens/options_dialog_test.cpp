// The options dialog in this process, on the sim backend: what its controls show
// when it opens, and what OK, Cancel, Defaults and the close box do to the state.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <sstream>

#include "engine/frame_loop.h"
#include "engine/performance.h"
#include "platform/backend.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/window_definitions.h"
#include "platform/sim/sim_backend.h"
#include "platform/timer.h"
#include "screens/options_dialog.h"
#include "sound/sound_ops.h"
#include "support/recording_sound.h"
#include "support/standin_pictures.h"

namespace {

using namespace platform::sim;
using namespace platform::tape;
using testing_support::RecordingSound;

// What the dialog's controls show, read while it is open.
struct Shown {
    QString numberOfBalls, music;
    int height = 0, speed = 0, rate = 0;
    bool fatigue = false, sound = false, soundEnabled = false, vertical = false, holding = false,
         holdingEnabled = false, empty = false, arms = false;
    QString focus;
};

class OptionsDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        trace_ = std::tmpfile();
        Start("");
        screens::DefineOptionsDialog();
        sound::ResetSoundState();
        engine::ResetModule1();
        engine::CreateForm1(testing_support::StandInPictures());
        engine::SetUpRun();
        engine::Form1().Timer1.SetEnabled(false);
        auto device = std::make_unique<RecordingSound>();
        log_ = &device->log;
        sound::SoundDevice = std::move(device);
        sound::SoundAvailable = true;
        sound::MusicName = "Trials";
        sound::LoadTheme(1);
        log_->clear();
    }
    void TearDown() override {
        platform::Install(nullptr);
        sim_.reset();
        sound::ResetSoundState();
        std::fclose(trace_);
    }

    // Opens the dialog as the options button does, runs the script's lines in it,
    // and returns what the controls showed at 5 ms.
    void Start(const std::string& script) {
        std::istringstream in(script);
        sim_ = std::make_unique<SimBackend>(SimOptions{}, ParseScript(in), trace_);
        sim_->SetEnder([] { throw std::runtime_error("run ended"); });
        platform::Install(sim_.get());
    }

    Shown Open(const std::string& script) {
        Start(script);
        Shown shown;
        platform::Timer look("TimerLook", 5, [&] {
            if (QWidget* dialog = sim_->FindWindow("frmOptions")) shown = Read(dialog);
        });
        look.SetEnabled(true);
        screens::OpenOptionsDialog();
        return shown;
    }

    static Shown Read(QWidget* d) {
        auto check = [d](const char* name) { return d->findChild<QCheckBox*>(name); };
        auto slider = [d](const char* name) { return d->findChild<QSlider*>(name)->value(); };
        Shown s;
        s.numberOfBalls = d->findChild<QLineEdit*>("Text1")->text();
        s.music = d->findChild<QComboBox*>("Combo3")->currentText();
        s.height = slider("Slider1");
        s.speed = slider("Slider3");
        s.rate = slider("Slider2");
        s.fatigue = check("Check1")->isChecked();
        s.sound = check("Check4")->isChecked();
        s.soundEnabled = check("Check4")->isEnabled();
        s.vertical = check("Check3")->isChecked();
        s.holding = check("Check2")->isChecked();
        s.holdingEnabled = check("Check2")->isEnabled();
        s.empty = check("Check5")->isChecked();
        s.arms = check("Check6")->isChecked();
        s.focus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        return s;
    }

    engine::StageWindow& form() { return engine::Form1(); }
    std::unique_ptr<SimBackend> sim_;
    std::FILE* trace_ = nullptr;
    std::vector<std::string>* log_ = nullptr;
};

TEST_F(OptionsDialog, OpensFilledFromTheState) {
    form().NumBalls = 3;
    form().SleepSpeed = 0;
    form().OptionHeight = 3;
    form().Fatigue = true;
    form().HoldingLimit = false;
    form().ArmsEnabled = false;
    form().Limbo = 1.0003f;
    sound::MusicName = "Showtime";
    sound::NoSound = true;
    Shown shown = Open("10 click frmOptions.cmdCancel\n");
    EXPECT_EQ(shown.numberOfBalls, "3");
    EXPECT_EQ(shown.music, "Showtime");
    EXPECT_EQ(shown.height, 3);
    EXPECT_EQ(shown.speed, 10);
    EXPECT_EQ(shown.rate, 1);  // the fatigue rate always opens at 1
    EXPECT_TRUE(shown.fatigue);
    EXPECT_FALSE(shown.sound);
    EXPECT_TRUE(shown.soundEnabled);
    EXPECT_FALSE(shown.arms);
    EXPECT_FALSE(shown.holding);
    EXPECT_FALSE(shown.holdingEnabled);  // three balls, and the limit off
    EXPECT_EQ(shown.focus, "cmdOK");
}

struct HoldingCase {
    std::int16_t balls;
    bool limit, enabled;
};

class HoldingLimitBox : public OptionsDialog, public ::testing::WithParamInterface<HoldingCase> {};

TEST_P(HoldingLimitBox, CanBeChangedOnlyWithTwoBallsOrFewerOrTheLimitOn) {
    form().NumBalls = GetParam().balls;
    form().HoldingLimit = GetParam().limit;
    EXPECT_EQ(Open("10 click frmOptions.cmdCancel\n").holdingEnabled, GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Balls, HoldingLimitBox,
                         ::testing::Values(HoldingCase{1, false, true}, HoldingCase{2, false, true},
                                           HoldingCase{3, false, false}, HoldingCase{3, true, true},
                                           HoldingCase{10, false, false}));

TEST_F(OptionsDialog, ATossHeightOutsideTheTableOpensAtHigh) {
    form().OptionHeight = 2.5f;
    EXPECT_EQ(Open("10 click frmOptions.cmdCancel\n").height, 5);
}

TEST_F(OptionsDialog, WithoutSoundTheSoundBoxIsDisabledAndDefaultsLeaveItOff) {
    sound::SoundAvailable = false;
    sound::NoSound = true;
    Shown shown = Open("10 click frmOptions.Command1\n20 click frmOptions.cmdOK\n");
    EXPECT_FALSE(shown.soundEnabled);
    EXPECT_FALSE(shown.sound);
    EXPECT_TRUE(sound::NoSound);
}

// The look timer reads the controls every 5 ms; what Open returns is the last
// reading before the dialog closed.
TEST_F(OptionsDialog, DefaultsSetTheControlsAndApplyNothing) {
    form().NumBalls = 1;
    form().SleepSpeed = 3;
    sound::NoSound = true;
    Shown shown = Open(
        "6 set frmOptions.Slider1 2\n6 set frmOptions.Slider2 4\n6 set frmOptions.Check1 1\n"
        "6 set frmOptions.Check3 0\n6 set frmOptions.Check2 1\n6 set frmOptions.Check5 0\n"
        "6 set frmOptions.Check6 0\n6 set frmOptions.Combo3 Tribal\n7 click frmOptions.Command1\n"
        "12 click frmOptions.cmdCancel\n");
    EXPECT_EQ(shown.height, 5);
    EXPECT_EQ(shown.rate, 1);
    EXPECT_EQ(shown.speed, 5);
    EXPECT_FALSE(shown.fatigue);
    EXPECT_TRUE(shown.sound);
    EXPECT_TRUE(shown.vertical);
    EXPECT_FALSE(shown.holding);
    EXPECT_TRUE(shown.empty);
    EXPECT_TRUE(shown.arms);
    EXPECT_EQ(shown.music, "Tribal");  // the music keeps the player's choice
    // Cancel: nothing of it was applied.
    EXPECT_EQ(form().SleepSpeed, 3);
    EXPECT_TRUE(sound::NoSound);
    EXPECT_TRUE(log_->empty());
    EXPECT_EQ(sim_->FindWindow("frmOptions"), nullptr);
}

// The rows of `image` that hold ink (dark pixels) between columns `from` and `to`.
std::vector<int> InkRows(const QImage& image, int from, int to) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = from; x < std::min(to, image.width()); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

// The note breaks where its run of spaces is: "...the performer must" on the
// first line, "be holding only 1 ball." on the second, each whole.
TEST_F(OptionsDialog, TheHoldingLimitNoteBreaksAfterMust) {
    std::unique_ptr<QWidget> dialog(platform::qt::CreateDefinedWindow("frmOptions"));
    auto* note = dialog->findChild<QLabel*>("Label9");
    QImage image = note->grab().toImage();
    std::vector<int> rows = InkRows(image, 0, image.width());
    ASSERT_FALSE(rows.empty());
    // Two lines of ink, two clear rows or more between them, the second ending
    // inside the label.
    auto between = [](int a, int b) { return b > a + 2; };
    auto gap = std::adjacent_find(rows.begin(), rows.end(), between);
    ASSERT_NE(gap, rows.end());
    EXPECT_EQ(std::adjacent_find(gap + 1, rows.end(), between), rows.end());
    EXPECT_LT(rows.back(), image.height() - 1);
    auto inkWidth = [&](int top, int bottom) {
        int right = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 96) right = std::max(right, x + 1);
        return right;
    };
    // Within a few pixels: a glyph's ink stops short of its advance.
    QFontMetrics metrics(note->font());
    EXPECT_NEAR(inkWidth(rows.front(), *gap),
                metrics.horizontalAdvance("* To set \"Holding Limit\" the performer must"), 6);
    EXPECT_NEAR(inkWidth(*(gap + 1), rows.back()),
                metrics.horizontalAdvance("be holding only 1 ball."), 6);
    EXPECT_LE(inkWidth(rows.front(), rows.back()), image.width());
}

// Each frame's caption lies inside the frame, clear of its top edge, on the
// frame's top line: the line at the left edge begins beside the caption, not
// below it.
TEST_F(OptionsDialog, EveryCaptionIsInsideItsFrame) {
    std::unique_ptr<QWidget> dialog(platform::qt::CreateDefinedWindow("frmOptions"));
    const auto frames = dialog->findChildren<QGroupBox*>();
    ASSERT_EQ(frames.size(), 6);
    for (QGroupBox* frame : frames) {
        QImage image = frame->grab().toImage();
        int captionEnd = QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 12;
        std::vector<int> caption = InkRows(image, 2, captionEnd);
        ASSERT_FALSE(caption.empty()) << frame->objectName().toStdString();
        EXPECT_GE(caption.front(), 2) << frame->objectName().toStdString();
        QRgb background = image.pixel(image.width() / 2, image.height() - 4);
        int lineTop = 0;
        while (lineTop < image.height() && image.pixel(0, lineTop) == background)
            ++lineTop;
        EXPECT_GE(lineTop, caption.front()) << frame->objectName().toStdString();
        EXPECT_LE(lineTop, caption.back()) << frame->objectName().toStdString();
    }
}

TEST_F(OptionsDialog, TheCloseBoxDiscardsTheDialogLikeCancel) {
    form().SleepSpeed = 15;
    platform::Timer closer("TimerClose", 8, [&] {
        if (QWidget* dialog = sim_->FindWindow("frmOptions")) dialog->close();
    });
    closer.SetEnabled(true);
    Open("6 set frmOptions.Slider3 10\n");
    EXPECT_EQ(form().SleepSpeed, 15);
    EXPECT_EQ(sim_->FindWindow("frmOptions"), nullptr);
}

TEST_F(OptionsDialog, OKAppliesTheRulesAndTheFatigueRateOpensAtOneAgain) {
    form().Limbo = 1.0003f;
    form().NumBalls = 2;
    Open(
        "6 set frmOptions.Check1 1\n6 set frmOptions.Check2 1\n6 set frmOptions.Check3 0\n"
        "6 set frmOptions.Check5 0\n6 set frmOptions.Check6 0\n7 click frmOptions.cmdOK\n");
    EXPECT_TRUE(form().Fatigue);
    EXPECT_TRUE(form().HoldingLimit);
    EXPECT_FALSE(form().VerticalThrows);
    EXPECT_FALSE(form().EmptyTosses);
    EXPECT_FALSE(form().ArmsEnabled);
    EXPECT_EQ(form().Limbo, 1.0001f);  // the slider opened at 1 and was left there
    EXPECT_EQ(form().OptionHeight, 5.0f);
    EXPECT_EQ(form().OptionSpeed, 5.0f);
}

struct MusicCase {
    const char* name;
    bool noSound;        // before OK
    std::string script;  // what the player does before OK, at 6
    std::vector<std::string> log;
    bool noSoundAfter;
    const char* musicNameAfter;
};

class OptionsMusic : public OptionsDialog, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(OptionsMusic, OKAppliesTheMusicThenTheSoundSwitch) {
    const MusicCase& c = GetParam();
    sound::NoSound = c.noSound;
    Open(c.script + "7 click frmOptions.cmdOK\n");
    EXPECT_EQ(*log_, c.log);
    EXPECT_EQ(sound::NoSound, c.noSoundAfter);
    EXPECT_EQ(sound::MusicName, c.musicNameAfter);
}

const std::string kTheme1 = "MusicBuffer \\theme1.wav";
const std::string kTheme3 = "MusicBuffer \\theme3.wav";

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsMusic,
    ::testing::Values(
        // The same theme again starts from its beginning: a new buffer.
        MusicCase{"SameThemeReloads",
                  false,
                  "",
                  {"load " + kTheme1, "release " + kTheme1, "loop " + kTheme1, "loop " + kTheme1},
                  false,
                  "Trials"},
        MusicCase{"OtherTheme",
                  false,
                  "6 set frmOptions.Combo3 Showtime\n",
                  {"load " + kTheme3, "release " + kTheme1, "loop " + kTheme3, "loop " + kTheme3},
                  false,
                  "Showtime"},
        // Chosen, started and stopped at once.
        MusicCase{"MutedWithAChoice",
                  false,
                  "6 set frmOptions.Combo3 Showtime\n6 set frmOptions.Check4 0\n",
                  {"load " + kTheme3, "release " + kTheme1, "loop " + kTheme3, "stop " + kTheme3},
                  true,
                  "Showtime"},
        // While muted the choice is not applied; the old music plays again.
        MusicCase{"UnmutedKeepsTheOldMusic",
                  true,
                  "6 set frmOptions.Combo3 Showtime\n6 set frmOptions.Check4 1\n",
                  {"loop " + kTheme1},
                  false,
                  "Trials"},
        MusicCase{"MutedStaysMuted", true, "", {"stop " + kTheme1}, true, "Trials"},
        // A name that matches no theme exactly loads nothing and is kept.
        MusicCase{"TypedNameInOtherCase",
                  false,
                  "6 set frmOptions.Combo3 showtime\n",
                  {"loop " + kTheme1, "loop " + kTheme1},
                  false,
                  "showtime"},
        // Typed, then Enter in the box (which presses Defaults): the text stays
        // as typed, neither completed nor put in the list's letter case.
        MusicCase{"TypedNameInOtherCaseThenEnter",
                  false,
                  "6 set frmOptions.Combo3 tribal\n6 focus frmOptions.Combo3\n6 key Enter\n",
                  {"loop " + kTheme1, "loop " + kTheme1},
                  false,
                  "tribal"},
        MusicCase{
            "TypedTheStartOfANameThenEnter",
            false,
            "6 set frmOptions.Combo3 T\n6 focus frmOptions.Combo3\n6 key R\n6 key I\n6 key Enter\n",
            {"loop " + kTheme1, "loop " + kTheme1},
            false,
            "Tri"}),
    [](const auto& music) { return std::string(music.param.name); });

}  // namespace
