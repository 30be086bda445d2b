// What each window tells the window system: the stage is the game's main window,
// which the task bar and the window switcher list, with its icon, its title, its
// close box and its fixed size; the options dialog and the screens stay dialogs
// and tool windows, kept over it and listed nowhere.
#include <gtest/gtest.h>

#include <memory>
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

class WindowFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        trace_ = std::tmpfile();
        std::istringstream script("");
        sim_ = std::make_unique<SimBackend>(SimOptions{}, ParseScript(script), trace_);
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

TEST_F(WindowFrames, TheStageIsAnOrdinaryMainWindowWithItsIconTitleAndCloseBox) {
    std::unique_ptr<QWidget> stage(platform::qt::CreateDefinedWindow(names::Form1));
    Qt::WindowFlags flags = stage->windowFlags();
    EXPECT_EQ(stage->windowType(), Qt::Window);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(stage->testAttribute(Qt::WA_X11DoNotAcceptFocus));
    EXPECT_FALSE(stage->windowIcon().isNull());
    EXPECT_TRUE(stage->windowTitle().contains("Stage Edition v1.02"));
    const assets::layout::WindowLayout& layout = assets::layout::Window(names::Form1);
    EXPECT_EQ(stage->minimumSize(), QSize(layout.PixelWidth(), layout.PixelHeight()));
    EXPECT_EQ(stage->maximumSize(), stage->minimumSize());
}

TEST_F(WindowFrames, EveryOtherWindowIsADialogOrAToolWindowOutOfTheTaskBar) {
    for (std::string_view name : names::kWindows) {
        if (name == names::Form1) continue;
        std::unique_ptr<QWidget> window(platform::qt::CreateDefinedWindow(name));
        Qt::WindowType type = window->windowType();
        EXPECT_TRUE(type == Qt::Dialog || type == Qt::Tool) << name;
    }
}

}  // namespace
