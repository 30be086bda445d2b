// Random scripts for jonglara-sim, and real recordings mutated at random, and the
// checks every run of one must pass: the runner never crashes or hangs, ends with 0
// (or 2, with one printable line, for a script it refuses or a recording it refuses
// or that the program does not follow), writes only JSON lines in time order, and
// every frame line keeps the performance's invariants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/sim_run.h"

namespace fuzz {

struct FuzzCase {
    std::uint64_t seed = 0;
    std::vector<std::string> options;      // jonglara-sim's, before the script
    std::vector<std::string> environment;  // NAME=VALUE or "-u NAME"
    std::string script;
    std::string recording;  // when not empty, replayed instead of the script
    bool refused = false;   // holds a line the runner must refuse (exit 2)
    bool frames = true;     // frame lines are written
    std::int64_t until = 0;
};

// The case of `seed`: the same seed gives the same case on every machine. Shots
// are written into `scratch`, which the run may fill.
FuzzCase MakeCase(std::uint64_t seed, const std::string& scratch);

// The recording case of `seed`: one of the golden recordings played on the desktop,
// with a few random faults (control bytes, tabs, lines too long, lines dropped,
// doubled or moved in time, the file cut anywhere).
FuzzCase MakeRecordingCase(std::uint64_t seed);

// Runs the case through jonglara-sim (killed after `wallSeconds`) and returns what
// is wrong with the run, empty when nothing is; the run itself into `run` if given.
std::vector<std::string> RunAndCheck(const FuzzCase& fuzzCase, const std::string& scratch,
                                     int wallSeconds, testing_support::SimRun* run = nullptr);

// What is wrong with a finished run of the case.
std::vector<std::string> Check(const FuzzCase& fuzzCase, const testing_support::SimRun& run);

// A shell command that repeats the case, the script or recording given in printf's
// escapes.
std::string Reproduce(const FuzzCase& fuzzCase);

}  // namespace fuzz
