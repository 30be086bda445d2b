// jonglara-sim: the whole program on the sim backend, headless and deterministic,
// writing its trace to standard output.
#pragma once

namespace app {

// Returns the exit status: 2 for a bad option or script line. A run that starts
// ends the process itself, with 0.
int RunSim(int argc, char** argv);

}  // namespace app
