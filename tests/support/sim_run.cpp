/*
 * Runs jonglara-sim as a child process through the shell and reads its trace. RunSim and
 * RunSimInto write the script to a temporary file via WithScriptFile. Run then builds an env
 * command line, pipes standard output into SimRun::lines and sends standard error to a file. The
 * trace readers do not parse JSON: Field slices a value out of a line by scanning for its key. The
 * other readers build on Field or on plain substring search.
 */
#include "support/sim_run.h"

#include "support/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string OnStage(const std::string& script) {
    // The caller's lines follow a click on Form2.Command1 at time 0.
    return "0 click Form2.Command1\n" + script;
}

namespace {

// Runs jonglara-sim on the script at `scriptPath`; stdout is read unless `redirect`
// sends it elsewhere.
SimRun Run(const std::string& scriptPath, const std::vector<std::string>& options,
           const std::vector<std::string>& environment, const std::string& redirect,
           int wallSeconds = 0) {
    char dir[] = "/tmp/jonglara-test-XXXXXX";
    std::string folder = mkdtemp(dir);
    std::string errPath = folder + "/stderr.txt";
    // Appended piece by piece: "literal" + a temporary trips GCC 12's -Wrestrict at -O3.
    std::string command = "env";
    auto add = [&command](const std::string& word) {
        command += ' ';
        command += word;
    };
    // env takes its -u options before any NAME=VALUE.
    for (const auto& setting : environment) {
        if (setting.rfind("-u ", 0) == 0) {
            add("-u");
            add(ShellQuote(setting.substr(3)));
        }
    }
    for (const auto& setting : environment)
        if (setting.rfind("-u ", 0) != 0) add(ShellQuote(setting));
    if (wallSeconds > 0) {
        // Added as one unquoted piece, so timeout, -s and KILL stay separate shell words; env's
        // settings reach timeout and, through it, the sim.
        add("timeout -s KILL");
        add(std::to_string(wallSeconds));
    }
    add(ShellQuote(JONGLARA_SIM));
    for (const auto& option : options)
        add(ShellQuote(option));
    add(ShellQuote(scriptPath));
    add("2>" + ShellQuote(errPath));
    // The redirection comes last, after 2>, so it applies to the sim's standard output; with ""
    // that output stays on the pipe, and with ">&-" the pipe reads nothing.
    add(redirect);

    SimRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = ReadAll(errPath);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(line);
    std::remove(errPath.c_str());
    rmdir(folder.c_str());
    return run;
}

// Writes `script` to a file of its own for the length of one run.
template <typename RunIt>
SimRun WithScriptFile(const std::string& script, RunIt runIt) {
    char dir[] = "/tmp/jonglara-script-XXXXXX";
    std::string folder = mkdtemp(dir);
    std::string scriptPath = folder + "/script.txt";
    // Binary mode writes the script's bytes unchanged; the file and its folder are removed once
    // runIt returns.
    std::ofstream(scriptPath, std::ios::binary) << script;
    SimRun run = runIt(scriptPath);
    std::remove(scriptPath.c_str());
    rmdir(folder.c_str());
    return run;
}

}  // namespace

SimRun RunSim(const std::string& script, const std::vector<std::string>& options,
              const std::vector<std::string>& environment, int wallSeconds) {
    return WithScriptFile(script, [&](const std::string& path) {
        return Run(path, options, environment, "", wallSeconds);
    });
}

SimRun RunSimOnPath(const std::string& scriptPath, const std::vector<std::string>& options,
                    const std::vector<std::string>& environment) {
    // The path is passed unchanged and nothing is removed afterwards.
    return Run(scriptPath, options, environment, "");
}

SimRun RunSimInto(const std::string& script, const std::string& redirect,
                  const std::vector<std::string>& options) {
    return WithScriptFile(
        script, [&](const std::string& path) { return Run(path, options, {}, redirect); });
}

std::vector<std::string> SimRun::With(const std::string& fragment) const {
    std::vector<std::string> found;
    for (const auto& line : lines)
        if (line.find(fragment) != std::string::npos) found.push_back(line);
    return found;
}

namespace {

std::string Unquoted(const std::string& line, const std::string& key) {
    std::string raw = Field(line, key);
    // Drops the first and last byte when the raw value starts with '"'; escapes inside stay as
    // written, and an absent field gives "".
    return raw.size() >= 2 && raw.front() == '"' ? raw.substr(1, raw.size() - 2) : raw;
}

std::string Told(const std::string& line, const std::string& event) {
    if (event == "sound") {
        // For example, op "load", buffer "LoseBuffer" and ok false give "sound load failed
        // LoseBuffer".
        bool failed = Field(line, "ok") == "false";
        return "sound " + Unquoted(line, "op") + (failed ? " failed " : " ") +
               Unquoted(line, "buffer");
    }
    if (event == "msgbox") return "msgbox " + Unquoted(line, "title");
    if (event == "answer") return "answer " + Unquoted(line, "button");
    if (event == "show")
        return "show " + Unquoted(line, "window") +
               (Field(line, "modal") == "true" ? " modal" : "");
    if (event == "close") return "close " + Unquoted(line, "window");
    if (event == "timer")
        return "timer " + Unquoted(line, "timer") +
               (Field(line, "enabled") == "true" ? " on" : " off");
    if (event == "caption")
        return "caption " + Unquoted(line, "control") + " " + Unquoted(line, "text");
    if (event == "end") return "end " + Unquoted(line, "reason");
    // Kinds without a rule are told by their name alone, such as "ignored".
    return event;
}

}  // namespace

std::vector<std::string> SimRun::Tape(const std::vector<std::string>& kinds) const {
    std::vector<std::string> tape;
    for (const auto& line : lines) {
        std::string event = Unquoted(line, "event");
        // Lines without an event field, such as frame lines, give "" here and are skipped.
        if (event.empty()) continue;
        if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), event) == kinds.end()) continue;
        tape.push_back(Told(line, event));
    }
    return tape;
}

std::string SimRun::Frame(int number, bool drop) const {
    // The trailing comma keeps frame 1 from matching "frame":12, but a number followed by '}'
    // instead of a comma is not found.
    std::string key = std::string(drop ? "\"drop\":" : "\"frame\":") + std::to_string(number) + ",";
    for (const auto& line : lines)
        if (line.find(key) != std::string::npos) return line;
    return {};
}

std::string Field(const std::string& line, const std::string& key) {
    std::string quoted = "\"" + key + "\":";
    auto at = line.find(quoted);
    if (at == std::string::npos) return {};
    at += quoted.size();
    std::size_t end = at;
    // A string runs from its opening quote through the next '"', quotes included; an array runs to
    // its matching ']' by bracket depth; anything else stops at the next ',' or '}'. For example,
    // {"t":15,"event":"x"} with key t gives 15.
    if (line[at] == '"') {
        end = line.find('"', at + 1) + 1;
    } else if (line[at] == '[') {
        int depth = 0;
        for (end = at; end < line.size(); ++end) {
            if (line[end] == '[') ++depth;
            if (line[end] == ']' && --depth == 0) break;
        }
        ++end;
    } else {
        end = line.find_first_of(",}", at);
    }
    return line.substr(at, end - at);
}

std::int64_t IntField(const std::string& line, const std::string& key) {
    // An absent or non-numeric field gives 0.
    return std::strtoll(Field(line, key).c_str(), nullptr, 10);
}

std::vector<std::vector<double>> BallsOf(const std::string& line) {
    std::vector<std::vector<double>> balls;
    std::string text = Field(line, "balls");
    // Starting at 1 skips the outer '[' of [[1,2,0.5,-1],[...]]; each inner bracket is split on
    // commas into doubles, and an absent field yields no balls.
    std::size_t at = 1;
    while ((at = text.find('[', at)) != std::string::npos) {
        std::size_t end = text.find(']', at);
        std::vector<double> ball;
        std::istringstream values(text.substr(at + 1, end - at - 1));
        for (std::string v; std::getline(values, v, ',');)
            ball.push_back(std::strtod(v.c_str(), nullptr));
        balls.push_back(ball);
        at = end;
    }
    return balls;
}

}  // namespace testing_support
