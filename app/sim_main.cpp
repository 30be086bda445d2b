// jonglara-sim: see app/sim_runner.h.
#include "app/sim_runner.h"

int main(int argc, char** argv) {
    return app::RunSim(argc, argv);
}
