// How the program ends by itself: the stage window's close box ends the frame
// loop, the stage closes, and the program's start returns.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/performance.h"
#include "platform/backend.h"
#include "platform/sim/sim_backend.h"
#include "platform/timer.h"
#include "screens/startup.h"
#include "sound/sound_state.h"

namespace {

using namespace platform::sim;
using namespace platform::tape;

TEST(ProgramEnd, TheStagesCloseBoxEndsTheProgramAfterTheFrame) {
    std::FILE* trace = std::tmpfile();
    std::istringstream script("0 click Form2.Command1\n");
    SimBackend sim(SimOptions{}, ParseScript(script), trace);
    sim.SetEnder([] { throw std::runtime_error("run ended"); });
    platform::Install(&sim);
    screens::DefineWindows();
    platform::Timer closer("TimerClose", 1000, [&] {
        if (QWidget* stage = sim.FindWindow("Form1")) stage->close();
    });
    closer.SetEnabled(true);
    screens::StartProgram();  // returns: nothing is left open
    closer.SetEnabled(false);
    EXPECT_FALSE(engine::Form1().MyCon);
    EXPECT_EQ(sim.FindWindow("Form1"), nullptr);
    EXPECT_LT(sim.Elapsed(), 1020);  // the frame under way finished, no other
    sound::ResetSoundState();        // the sim's buffers go with the sim
    platform::Install(nullptr);
    std::fclose(trace);
}

}  // namespace
