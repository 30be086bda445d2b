// The desktop program's own options, taken off its command line before the game
// sees the rest: --record FILE, --replay FILE, --trace FILE and --zoom N.
#pragma once

#include <string>
#include <vector>

namespace app {

struct ProgramOptions {
    std::string record;             // write a recording of the run here
    std::string replay;             // show this recording instead of taking the player's input
    std::string trace;              // write the runner's trace of the run here
    std::vector<std::string> game;  // the rest of the command line, for the game
    int zoom = 0;                   // 1 to 4 when given: the windows' size, kept for later runs
};

// Returns false with `why` set for an option without its file, a zoom other than
// 1, 2, 3 or 4, one given twice,
// --record with --replay, or a replay given a command line of its own (a replay's
// comes from its recording).
bool TakeProgramOptions(const std::vector<std::string>& args, ProgramOptions& options,
                        std::string& why);

// The game's command line: its words joined by single spaces.
std::string JoinArguments(const std::vector<std::string>& words);

}  // namespace app
