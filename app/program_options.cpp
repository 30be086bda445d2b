/*
 * Splits the desktop command line in one pass into the program's own options and the game's words.
 * Any word that is not one of the four options goes to `game`, in order. Checks on how the options
 * combine come after the pass.
 */
#include "app/program_options.h"

namespace app {

bool TakeProgramOptions(const std::vector<std::string>& args, ProgramOptions& options,
                        std::string& why) {
    // A false return leaves `options` partly filled.
    options = {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--zoom") {
            // A missing value becomes "", which fails the check below.
            const std::string value = i + 1 < args.size() ? args[i + 1] : "";
            // Zero means not given, since a valid zoom is 1 to 4.
            if (options.zoom != 0) {
                why = "--zoom is given twice";
                return false;
            }
            // Exactly one character, so "04" and "10" are refused.
            if (value.size() != 1 || value[0] < '1' || value[0] > '4') {
                why = "--zoom takes 1, 2, 3 or 4";
                return false;
            }
            options.zoom = value[0] - '0';
            ++i;
            continue;
        }
        std::string* file = arg == "--record"   ? &options.record
                            : arg == "--replay" ? &options.replay
                            : arg == "--trace"  ? &options.trace
                                                : nullptr;
        if (!file) {
            options.game.push_back(arg);
            continue;
        }
        // Only a missing or empty next word is refused: "--record --trace" takes "--trace" as the
        // recording's file.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            why = arg + " needs a file";
            return false;
        }
        // A file once taken is never empty, so a non-empty one means a repeat.
        if (!file->empty()) {
            why = arg + " is given twice";
            return false;
        }
        *file = args[++i];
    }
    if (!options.record.empty() && !options.replay.empty()) {
        why = "--record and --replay cannot go together";
        return false;
    }
    if (!options.replay.empty() && !options.game.empty()) {
        why = "a replay takes its command line from its recording, not '" +
              JoinArguments(options.game) + "'";
        return false;
    }
    return true;
}

// {"a","b"} gives "a b"; no words give "".
std::string JoinArguments(const std::vector<std::string>& words) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) joined += ' ';
        joined += words[i];
    }
    return joined;
}

}  // namespace app
