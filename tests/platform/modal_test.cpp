// Modal windows and message boxes on the sim backend: the caller waits in yields
// until the window closes, while timers go on ticking and script lines arrive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <sstream>

#include "platform/message_box.h"
#include "platform/qt/qt_backend.h"
#include "platform/sim/sim_backend.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {

using namespace platform::sim;
using namespace platform::tape;

// Each test builds its own backend with Start, or by hand as the time-limit test does; TearDown
// uninstalls the backend before destroying it, so no platform call can reach a backend that is
// gone, and then closes the trace.
class ModalTest : public ::testing::Test {
  protected:
    void Start(const std::string& script) {
        std::istringstream in(script);
        // Start may run twice in one test; the earlier trace is closed and the new run writes to a
        // fresh temporary file.
        if (trace_) std::fclose(trace_);
        trace_ = std::tmpfile();
        sim_ = std::make_unique<SimBackend>(SimOptions{}, ParseScript(in), trace_);
        // The ender throws, so a run that ends while the caller waits under a modal window unwinds
        // out of that wait instead of returning normally; the time-limit test expects this
        // exception.
        sim_->SetEnder([] { throw std::runtime_error("run ended"); });
        platform::Install(sim_.get());
    }
    void TearDown() override {
        platform::Install(nullptr);
        sim_.reset();
        if (trace_) std::fclose(trace_);
    }
    // Flushes before rewinding so lines still buffered by the backend are read; the read then
    // leaves the position at the end, so later trace lines are appended after what was read.
    std::string Trace() {
        std::fflush(trace_);
        std::rewind(trace_);
        std::string text;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, trace_))
            text.append(buffer, n);
        return text;
    }
    std::unique_ptr<SimBackend> sim_;
    std::FILE* trace_ = nullptr;
};

// A small window whose button closes it, as the game's screens close themselves.
QWidget* CreateClosingWindow() {
    auto* window = new QWidget;
    window->resize(100, 60);
    auto* button = new QPushButton("Close", window);
    button->setObjectName("Command1");
    QObject::connect(button, &QPushButton::clicked, [] { platform::UnloadWindow("frmTest"); });
    return window;
}

void DefineClosingWindow() {
    platform::qt::DefineWindow("frmTest", {.create = CreateClosingWindow, .load = nullptr});
}

// The timer fires every 10 ms and ShowWindow returns only when the script's click at 120 closes
// the window, so it sees 120 / 10 = 12 ticks.
TEST_F(ModalTest, ShowReturnsWhenTheWindowClosesAndTimersTickMeanwhile) {
    DefineClosingWindow();
    Start("50 click frmTest\n120 click frmTest.Command1\n");
    int ticks = 0;
    platform::Timer timer("TimerX", 10, [&] { ++ticks; });
    timer.SetEnabled(true);
    platform::ShowWindow("frmTest", true);
    EXPECT_EQ(sim_->Elapsed(), 120);
    EXPECT_EQ(ticks, 12);
    std::string trace = Trace();
    EXPECT_NE(trace.find(R"({"t":0,"event":"show","window":"frmTest","modal":true})"),
              std::string::npos);
    EXPECT_NE(trace.find(R"({"t":120,"event":"close","window":"frmTest"})"), std::string::npos);
    EXPECT_EQ(trace.find("ignored"), std::string::npos);  // the bare click reached the window
    // Closed means unloaded: shown again, it is a new window.
    Start("10 click frmTest.Command1\n");
    platform::ShowWindow("frmTest", true);
    EXPECT_EQ(sim_->Elapsed(), 10);
}

// Answers are taken in script order: the first box returns OK at 30, the second Cancel at 40.
TEST_F(ModalTest, MessageBoxWaitsForItsAnswer) {
    Start("30 answer OK\n40 answer Cancel\n");
    auto result = platform::MsgBox("Sure?", "Jonglara:", platform::MsgBoxButtons::OKCancel,
                                   platform::MsgBoxIcon::None);
    EXPECT_EQ(result, platform::MsgBoxResult::OK);
    EXPECT_EQ(sim_->Elapsed(), 30);
    result = platform::MsgBox("Sure?", "Jonglara:", platform::MsgBoxButtons::OKCancel,
                              platform::MsgBoxIcon::None);
    EXPECT_EQ(result, platform::MsgBoxResult::Cancel);
    std::string trace = Trace();
    EXPECT_NE(
        trace.find(
            R"({"t":0,"event":"msgbox","title":"Jonglara:","text":"Sure?","buttons":"OKCancel","icon":"none"})"),
        std::string::npos);
    EXPECT_NE(trace.find(R"({"t":40,"event":"answer","button":"Cancel"})"), std::string::npos);
}

// With an empty script nothing closes the window, so only the 500 ms limit ends the wait, through
// the throwing ender; the window is unloaded afterwards so no later test finds it loaded.
TEST_F(ModalTest, TheRunEndsAtItsTimeLimitEvenUnderAModalWindow) {
    DefineClosingWindow();
    std::istringstream in("");
    SimOptions options;
    options.until = 500;
    trace_ = std::tmpfile();
    sim_ = std::make_unique<SimBackend>(options, ParseScript(in), trace_);
    sim_->SetEnder([] { throw std::runtime_error("run ended"); });
    platform::Install(sim_.get());
    EXPECT_THROW(platform::ShowWindow("frmTest", true), std::runtime_error);
    EXPECT_NE(Trace().find(R"({"t":500,"event":"end","reason":"time"})"), std::string::npos);
    platform::UnloadWindow("frmTest");
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, so the widgets need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
