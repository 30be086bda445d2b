// Runs a program as a separate process and keeps what it wrote; files for its runs.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;
    std::string out;     // standard output
    std::string errors;  // standard error
};

// `environment` holds NAME=VALUE settings, or "-u NAME" to unset one.
ProgramRun RunProgram(const std::vector<std::string>& command,
                      const std::vector<std::string>& environment = {});

// `command` with its address space limited to `bytes` (by prlimit), so that a run
// that reads without bound fails at once instead of filling the machine. Under
// AddressSanitizer, whose shadow memory takes the address space, as it is.
std::vector<std::string> UnderMemoryCeiling(std::vector<std::string> command, unsigned long bytes);

// Runs `command` with the path of an input added, which `source` makes: "/dev/zero"
// itself; "sparse", a file that takes no room on the disk and holds 1 GiB of NUL
// bytes; or else a FIFO that the shell command `source` feeds (INPUT standing for
// its path) while the program reads it. The input is made in `folder`; the run has
// a memory ceiling of 512 MiB and is killed after 30 s.
ProgramRun RunOnInput(std::vector<std::string> command, const std::string& folder,
                      std::string source);

// A fresh folder of its own under /tmp.
std::string TempFolder();

// A word for the shell, quoted so that it stays one word whatever it holds.
std::string ShellQuote(const std::string& word);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
// The file's lines, without their line feeds.
std::vector<std::string> Lines(const std::string& text);

}  // namespace testing_support
