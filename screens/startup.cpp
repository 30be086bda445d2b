#include "screens/startup.h"

#include "platform/window.h"
#include "screens/stage_window.h"

namespace screens {

void DefineWindows() {
    DefineStageWindow();
}

void StartProgram() {
    platform::ShowWindow("Form1");
}

}  // namespace screens
