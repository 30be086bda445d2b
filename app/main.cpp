// jonglara: the game on the desktop.
#include "app/desktop_main.h"

int main(int argc, char** argv) {
    return app::RunDesktop(argc, argv);
}
