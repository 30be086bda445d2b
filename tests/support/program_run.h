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

// A fresh folder of its own under /tmp.
std::string TempFolder();

// A word for the shell, quoted so that it stays one word whatever it holds.
std::string ShellQuote(const std::string& word);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
// The file's lines, without their line feeds.
std::vector<std::string> Lines(const std::string& text);

}  // namespace testing_support
