// sim_fuzz: the fuzz of jonglara-sim on fresh seeds, for as long as asked: each
// seed's script, then its mutated recording.
//   sim_fuzz [--seconds N] [--seed S]
// Prints each failing case (its seed, what went wrong, and a command that repeats
// it) and exits with 1 when there was one.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "fuzz/script_fuzz.h"

int main(int argc, char** argv) {
    double seconds = 60;
    std::uint64_t seed = std::random_device{}() * 0x100000000ull + std::random_device{}();
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--seconds") {
            seconds = std::atof(argv[i + 1]);
        } else if (option == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: sim_fuzz [--seconds N] [--seed S]\n");
            return 2;
        }
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int runs = 0, failures = 0, refused = 0, staged = 0, dropped = 0, boxes = 0;
    std::set<std::string> windows;
    do {
        char name[] = "/tmp/jonglara-fuzz-XXXXXX";
        std::string scratch = mkdtemp(name);
        // Scripts and mutated recordings by turns.
        fuzz::FuzzCase fuzzCase =
            runs % 2 == 0 ? fuzz::MakeCase(seed, scratch) : fuzz::MakeRecordingCase(seed);
        testing_support::SimRun run;
        auto problems = fuzz::RunAndCheck(fuzzCase, scratch, 60, &run);
        std::filesystem::remove_all(scratch);
        ++runs;
        refused += run.exitCode == 2;
        staged += !run.With("\"frame\":").empty();
        dropped += !run.With("\"drop\":").empty();
        boxes += !run.With("\"event\":\"msgbox\"").empty();
        for (const auto& shown : run.With("\"event\":\"show\""))
            windows.insert(testing_support::Field(shown, "window"));
        if (!problems.empty()) {
            ++failures;
            std::printf("FAIL seed %llu\n", static_cast<unsigned long long>(seed));
            for (const auto& problem : problems)
                std::printf("  %s\n", problem.c_str());
            std::printf("repeat with:\n%s\n\n", fuzz::Reproduce(fuzzCase).c_str());
            std::fflush(stdout);
        }
        if (runs % 2 == 0) ++seed;
    } while (std::chrono::steady_clock::now() < end);
    // What the runs reached, to see that the scripts get somewhere.
    std::string shown;
    for (const auto& window : windows)
        shown += " " + window;
    std::printf(
        "sim_fuzz: %d runs, %d failing; %d refused, %d reached the stage, %d dropped, %d had a "
        "message box; windows shown:%s\n",
        runs, failures, refused, staged, dropped, boxes, shown.c_str());
    return failures ? 1 : 0;
}
