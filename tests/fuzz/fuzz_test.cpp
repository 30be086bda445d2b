// The random-input fuzz of jonglara-sim over a fixed list of seeds, so that a
// failure repeats. scripts/fuzz runs fresh seeds for as long as asked; add the
// seed of any case it finds to kFoundSeeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fuzz/script_fuzz.h"

namespace {

constexpr int kWallSeconds = 60;  // far beyond any run's time: only a hang reaches it

class Fuzz : public ::testing::TestWithParam<std::uint64_t> {
  protected:
    void RunCase(const std::function<fuzz::FuzzCase(const std::string& scratch)>& make);
};

void Fuzz::RunCase(const std::function<fuzz::FuzzCase(const std::string& scratch)>& make) {
    char name[] = "/tmp/jonglara-fuzz-XXXXXX";
    std::string scratch = mkdtemp(name);
    fuzz::FuzzCase fuzzCase = make(scratch);
    auto problems = fuzz::RunAndCheck(fuzzCase, scratch, kWallSeconds);
    std::filesystem::remove_all(scratch);
    std::string report;
    for (const auto& problem : problems)
        report += "  " + problem + "\n";
    EXPECT_TRUE(problems.empty()) << "seed " << GetParam() << ":\n"
                                  << report << "repeat with:\n"
                                  << fuzz::Reproduce(fuzzCase);
}

TEST_P(Fuzz, RunnerHoldsUp) {
    RunCase([](const std::string& scratch) { return fuzz::MakeCase(GetParam(), scratch); });
}

TEST_P(Fuzz, ReplayHoldsUp) {
    RunCase([](const std::string&) { return fuzz::MakeRecordingCase(GetParam()); });
}

// Seeds that scripts/fuzz found a fault with, kept once it is fixed.
const std::vector<std::uint64_t> kFoundSeeds = {};

// 1 to 64, and the found ones.
std::vector<std::uint64_t> Seeds() {
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t seed = 1; seed <= 64; ++seed)
        seeds.push_back(seed);
    seeds.insert(seeds.end(), kFoundSeeds.begin(), kFoundSeeds.end());
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Fuzz, ::testing::ValuesIn(Seeds()));

}  // namespace
