// The game's names: every window is defined and laid out, every control is made
// on its window, and the layout names nothing else. A window that does not exist
// is a fault of the program that a run reports.
#include <gtest/gtest.h>

#include <QLabel>

#include <sstream>

#include "assets/layout.h"
#include "engine/names.h"
#include "platform/qt/window_definitions.h"
#include "platform/sim/sim_backend.h"
#include "platform/window.h"
#include "screens/startup.h"

namespace {

using namespace platform::sim;
using namespace platform::tape;

class Names : public ::testing::Test {
  protected:
    void SetUp() override {
        trace_ = std::tmpfile();
        std::istringstream script("");
        sim_ = std::make_unique<SimBackend>(SimOptions{}, ParseScript(script), trace_);
        sim_->SetEnder([] { throw std::runtime_error("run ended"); });
        platform::Install(sim_.get());
        screens::DefineWindows();
    }
    void TearDown() override {
        platform::Install(nullptr);
        sim_.reset();
        std::fclose(trace_);
    }
    std::unique_ptr<SimBackend> sim_;
    std::FILE* trace_ = nullptr;
};

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST_F(Names, EveryWindowIsDefinedLaidOutAndMadeWithItsControls) {
    for (std::string_view window : names::kWindows) {
        EXPECT_TRUE(platform::qt::WindowDefined(window)) << window;
        EXPECT_NO_THROW(assets::layout::Window(window)) << window;
        std::unique_ptr<QWidget> widget(platform::qt::CreateDefinedWindow(window));
        ASSERT_NE(widget, nullptr) << window;
        for (const names::Control& control : names::kControls) {
            if (control.window != window) continue;
            EXPECT_NE(widget->findChild<QWidget*>(Text(control.name)), nullptr)
                << window << "." << control.name;
        }
    }
}

TEST_F(Names, TheLayoutNamesOnlyTheGamesControls) {
    for (const auto& laid : assets::layout::Controls()) {
        bool known = false;
        for (const names::Control& control : names::kControls)
            known = known || (control.window == laid.window && control.name == laid.name);
        EXPECT_TRUE(known) << laid.window << "." << laid.name;
    }
}

TEST_F(Names, AWindowThatDoesNotExistIsAFault) {
    EXPECT_THROW(platform::ShowWindow("frmNowhere", true), std::runtime_error);
    EXPECT_THROW(platform::UnloadWindow("frmNowhere"), std::runtime_error);
    std::fflush(trace_);
    std::rewind(trace_);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, trace_), nullptr);
    EXPECT_STREQ(line, "{\"t\":0,\"event\":\"fault\",\"what\":\"no window named frmNowhere\"}\n");
}

}  // namespace

namespace {

// The panel's labels show their text whole at their size: no descender cut, no
// letter past the edge, for either game type's name.
TEST_F(Names, ThePanelsLabelsShowTheirTextWhole) {
    std::unique_ptr<QWidget> stage(platform::qt::CreateDefinedWindow(names::Form1));
    for (const names::Control& control : {names::stage::Label1, names::stage::Label2}) {
        auto* label = stage->findChild<QLabel*>(Text(control.name));
        ASSERT_NE(label, nullptr);
        QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.height(), label->height()) << control.name;
        for (const char* text : {"Game Type:", "Freestyle Performance", "5 Ball Performance"}) {
            if (control.name == names::stage::Label1.name && text[0] != 'G') continue;
            EXPECT_LE(metrics.horizontalAdvance(text), label->width()) << text;
        }
    }
}

}  // namespace
