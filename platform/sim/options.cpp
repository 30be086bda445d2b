/*
 * Turns the simulator's command-line arguments into `SimOptions` in a single pass, throwing
 * `OptionError` with a readable message at the first bad argument. Numbers go through
 * `ParseNumber` with a range per option. After the loop, a replay is checked for options its
 * recording supplies, and any other run must name exactly one script.
 */
#include "platform/sim/options.h"

#include <charconv>
#include <limits>

namespace platform::sim {
namespace {

template <typename Int>
Int ParseNumber(const std::string& option, const std::string& text, Int low, Int high) {
    Int value{};
    // `from_chars` accepts neither leading spaces nor a '+' and reports overflow as an error, so
    // "12x", " 5" and "+5" all fail here.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be used up to its end: for "12x" `ptr` stops at 'x'. An in-range check
    // follows, so "--bpp 0" fails with "from 1 to 64".
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || value < low ||
        value > high) {
        throw OptionError(option + ": '" + text + "' is not a number from " + std::to_string(low) +
                          " to " + std::to_string(high));
    }
    return value;
}

}  // namespace

SimOptions ParseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    bool haveScript = false;
    std::string fromRecording;  // an option that a replay takes from its recording
    bool untilGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advances `i` past the value it returns, so the value is never read as an option or a
        // script; "-5" after --clock-start is therefore a number.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw OptionError(arg + " needs a value");
            return args[++i];
        };
        // Remembers the last such option seen; it is only checked after the loop, so it is
        // rejected even when it comes before --replay.
        if (arg == "--args" || arg == "--bpp" || arg == "--sound" || arg == "--clock-start") {
            fromRecording = arg;
        }
        if (arg == "--replay") {
            options.replay = value();
            if (options.replay.empty()) throw OptionError("--replay needs a file");
        } else if (arg == "--args") {
            options.args = value();
        } else if (arg == "--bpp") {
            options.bpp = ParseNumber<int>(arg, value(), 1, 64);
        } else if (arg == "--sound") {
            const std::string& mode = value();
            if (mode == "ok") {
                options.sound = SoundMode::Ok;
            } else if (mode == "none") {
                options.sound = SoundMode::None;
            } else if (mode.rfind("missing:", 0) == 0 && mode.size() > 8) {
                options.sound = SoundMode::Missing;
                options.missingFile = mode.substr(8);
            } else {
                throw OptionError("--sound: '" + mode + "' is not ok, none or missing:FILE");
            }
        } else if (arg == "--clock-start") {
            options.clockStart =
                ParseNumber<std::int32_t>(arg, value(), std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max());
        } else if (arg == "--until") {
            untilGiven = true;
            options.until = ParseNumber<std::int64_t>(arg, value(), 0,
                                                      std::numeric_limits<std::int64_t>::max() / 2);
        } else if (arg == "--no-frames") {
            options.frames = false;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            throw OptionError("unknown option " + arg);
        } else if (haveScript) {
            throw OptionError("more than one script: " + arg);
        } else {
            options.script = arg;
            haveScript = true;
        }
    }
    if (!options.replay.empty()) {
        if (!fromRecording.empty()) {
            throw OptionError(fromRecording + ": a replay takes it from its recording");
        }
        if (haveScript) {
            throw OptionError("--replay plays a recording, not the script " + options.script);
        }
        // A replay runs as long as its recording, unless told otherwise.
        if (!untilGiven) options.until = std::numeric_limits<std::int64_t>::max() / 2;
        return options;
    }
    if (!haveScript) throw OptionError("no script given");
    return options;
}

}  // namespace platform::sim
