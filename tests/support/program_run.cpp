/*
 * Launches commands through the shell with popen and captures their output: standard output comes
 * through the pipe, and standard error goes to a file in a fresh temporary folder. RunOnInput
 * wraps a command with an input file, a kill timer and a memory ceiling before handing it to
 * RunProgram. Every argument passes through ShellQuote, so each stays one shell word.
 */
#include "support/program_run.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {
// Wraps the word in single quotes and turns each ' into '\'' (close, escaped quote, reopen), so
// it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& word) {
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

ProgramRun RunProgram(const std::vector<std::string>& command,
                      const std::vector<std::string>& environment) {
    std::string folder = TempFolder();
    std::string errPath = folder + "/stderr.txt";
    std::string line = "env ";
    // env needs its -u options before any NAME=VALUE, hence two passes over the settings.
    for (const auto& setting : environment)
        if (setting.rfind("-u ", 0) == 0) line += "-u " + ShellQuote(setting.substr(3)) + " ";
    for (const auto& setting : environment)
        if (setting.rfind("-u ", 0) != 0) line += ShellQuote(setting) + " ";
    for (const auto& word : command)
        line += ShellQuote(word) + " ";
    line += "2>" + ShellQuote(errPath);
    ProgramRun run;
    FILE* pipe = popen(line.c_str(), "r");
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    int status = pclose(pipe);
    // A run ended by a signal gets -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = ReadFile(errPath);
    std::remove(errPath.c_str());
    rmdir(folder.c_str());
    return run;
}

std::vector<std::string> UnderMemoryCeiling(std::vector<std::string> command, unsigned long bytes) {
#if defined(__SANITIZE_ADDRESS__)
    (void)bytes;
    return command;
#else
    // prlimit sets the limit and then runs the words after "--", so it must come first.
    command.insert(command.begin(), {"prlimit", "--as=" + std::to_string(bytes), "--"});
    return command;
#endif
}

ProgramRun RunOnInput(std::vector<std::string> command, const std::string& folder,
                      std::string source) {
    std::string input = folder + "/input";
    if (source == "/dev/zero") {
        input = source;
        // The feed command becomes true, which exits at once, since the input already exists.
        source = "true";
    } else if (source == "sparse") {
        std::ofstream(input).flush();
        // 1 << 30 is 1073741824 bytes; resize_file extends the empty file without writing data.
        std::filesystem::resize_file(input, std::uintmax_t{1} << 30);
        source = "true";
    } else {
        mkfifo(input.c_str(), 0600);
        // Each INPUT becomes the quoted FIFO path; opening a FIFO waits until both the feed and
        // the program have it open.
        for (std::size_t at; (at = source.find("INPUT")) != std::string::npos;)
            source.replace(at, 5, ShellQuote(input));
    }
    command.push_back(input);
    // The shell starts the feed beside it and becomes the program.
    command.insert(command.begin(),
                   {"timeout", "-s", "KILL", "30", "sh", "-c", source + " & exec \"$0\" \"$@\""});
    // The ceiling covers the whole chain of timeout, shell, feed and program; 512ul << 20 is
    // 536870912 bytes.
    ProgramRun run = RunProgram(UnderMemoryCeiling(command, 512ul << 20));
    if (input != "/dev/zero") std::remove(input.c_str());
    return run;
}

std::string TempFolder() {
    char dir[] = "/tmp/jonglara-test-XXXXXX";
    return mkdtemp(dir);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Splits on '\n' only: "a\n\nb" gives three lines, and a final line feed adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace testing_support
