// Runs jonglara-sim as a separate process on a script, and reads its trace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct SimRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // the trace, one JSON object per line
    std::string errors;              // what it wrote to standard error

    // The lines that hold `fragment`, such as "\"event\":\"timer\"".
    std::vector<std::string> With(const std::string& fragment) const;
    // The events of the run in order, each told in a few words, like a tape:
    // "sound load IntroBuffer", "sound load failed LoseBuffer", "msgbox Error:",
    // "answer OK", "show Form2", "show frmWin modal", "close Form2",
    // "timer Timer5 on", "caption Label2 5 Ball Performance", "ignored",
    // "end program". Only the kinds of event named in `kinds` (all when empty);
    // frame lines never.
    std::vector<std::string> Tape(const std::vector<std::string>& kinds = {}) const;
    // The frame line of frame N (or the drop line, with drop = true), or "".
    std::string Frame(int number, bool drop = false) const;
};

// The program starts at the splash window: a script that wants the stage presses
// "Begin" first, and the stage window loads in the first yield, at t 1.
constexpr int kStageLoad = 1;
std::string OnStage(const std::string& script);

// `script` is the script's text; `options` go before the script's path; `environment`
// holds NAME=VALUE settings for the run (or "-u NAME" to unset one).
// With `wallSeconds`, a run still going after that long is killed (exit code 137).
SimRun RunSim(const std::string& script, const std::vector<std::string>& options = {},
              const std::vector<std::string>& environment = {}, int wallSeconds = 0);

// The same with the script at `scriptPath` as it is (a folder, a missing file).
SimRun RunSimOnPath(const std::string& scriptPath, const std::vector<std::string>& options = {},
                    const std::vector<std::string>& environment = {});

// Runs with standard output sent where the shell redirection `redirect` says (such
// as "> /dev/full" or ">&-"); the trace is not read.
SimRun RunSimInto(const std::string& script, const std::string& redirect,
                  const std::vector<std::string>& options = {});

// The raw JSON text of a field of a flat trace line: Field(line, "t") -> "15".
std::string Field(const std::string& line, const std::string& key);
std::int64_t IntField(const std::string& line, const std::string& key);
// The balls of a frame line, each [X, Y, XDelta, YDelta].
std::vector<std::vector<double>> BallsOf(const std::string& line);

}  // namespace testing_support
