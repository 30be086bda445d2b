/*
 * Builds random jonglara-sim cases from a seed and judges how the program handles them. MakeCase
 * writes a script from the game's window and control names and from fixed lists of keys, values
 * and paths; MakeRecordingCase takes one of three golden recordings, mutates a few of its lines
 * and may cut it short. RunAndCheck runs either kind, Check holds the exit code, stderr and each
 * JSON trace line to the rules a sound run keeps, and a runtime folder left in the scratch folder
 * is reported too. Reproduce turns a case into one shell command. Every choice comes from the
 * seeded Random, so the same seed makes the same choices.
 */
#include "fuzz/script_fuzz.h"

#include <dirent.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/names.h"
#include "support/json.h"

namespace fuzz {
namespace {

using testing_support::Json;
using testing_support::SimRun;

// splitmix64: the same numbers from a seed everywhere, unlike the standard
// library's distributions.
class Random {
  public:
    // Any seed works, zero included, since the state is advanced before it is mixed.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Each call adds the fixed step to the state and mixes the sum, so the sequence depends only
    // on the seed and the number of calls made so far.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    std::int64_t Below(std::int64_t n) {
        // The remainder of Next by n; n must be positive, as a zero n would divide by zero.
        return static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(n));
    }
    // True on percent out of 100 draws, e.g. Chance(60) is true when Below(100) gives 0 to 59.
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        // The vector must not be empty, since an empty one leaves Below with n of zero.
        return items[static_cast<std::size_t>(Below(static_cast<std::int64_t>(items.size())))];
    }

  private:
    // The only state: copying a Random copies its place in the sequence, which is why the helpers
    // take it by reference.
    std::uint64_t state_;
};

// Names no window or control has, each one word.
const std::vector<std::string> kAbsurdNames = {".",
                                               "Form1.",
                                               ".Command1",
                                               "Nope",
                                               "Form1.Nope",
                                               "Form1.Command1.Extra",
                                               "form1.command1",
                                               "FORM2.COMMAND1",
                                               "\xff.x",
                                               "F\xc3\xb6rm1",
                                               "Form1.\x01",
                                               "\xed\xa0\x80",
                                               "\xf0\x9f\x98\x80",
                                               std::string(300, 'W') + ".C",
                                               "Form1..Command1",
                                               "frmOptions.",
                                               "Form2.Command1\\"};

// Keys a script presses most, in Line and after the opening lines; the lower-case ones test that
// the case of a key name matters or not.
const std::vector<std::string> kGameKeys = {"Z", "M", "A", "K", "Space", "Esc", "z", "m"};
// Keys outside the game's own, drawn for 40% of key lines.
const std::vector<std::string> kOtherKeys = {
    "Enter", "Tab", "Shift", "Ctrl", "Alt", "Left", "Right", "Up", "Down", "F1",
    "F5",    "F12", "B",     "Q",    "X",   "0",    "9",     "5",  "a",    "k"};

// Values for set lines: numbers at and past the 32-bit limits, text that is not a number, padded
// numbers, names, bytes that are not UTF-8 and a run of 500 digits.
const std::vector<std::string> kValues = {"0",
                                          "1",
                                          "2",
                                          "3",
                                          "5",
                                          "10",
                                          "-1",
                                          "100",
                                          "2147483647",
                                          "-2147483648",
                                          "99999999999999",
                                          "abc",
                                          "1.5",
                                          " 3",
                                          "3 ",
                                          "Trials",
                                          "Triumph",
                                          "Showtime",
                                          "Tribal",
                                          "Ravidid",
                                          "\xc3\x9cn\xc3\xaf"
                                          "c\xc3\xb8"
                                          "d\xc3\xa9",
                                          "\xff\xfe",
                                          "a\tb",
                                          std::string(500, '9'),
                                          "#"};

// Sound file names for --sound missing:NAME; the last is not valid UTF-8.
const std::vector<std::string> kSoundFiles = {
    "intro.wav", "theme1.wav", "theme2.wav", "theme3.wav", "theme4.wav",
    "lose.wav",  "cintro.wav", "cwin.wav",   "win.wav",    "\xff"};

// One line the runner must refuse, whatever comes before it.
const std::vector<std::string> kRefusedLines = {"10 wave hello",
                                                "10 key Banana",
                                                "10 key",
                                                "10 answer Maybe",
                                                "10 set Form1",
                                                "10 click",
                                                "10 click Form1 Form2",
                                                "10 shot",
                                                "10 end now",
                                                "abc key Z",
                                                "-5 key Z",
                                                "99999999999999999999999 key Z",
                                                "10",
                                                "1e3 key Z",
                                                "0x10 key Z",
                                                "10 key \x1b[2J",
                                                "10 \x1b[31mclick Form1",
                                                "10\x0bkey Z",
                                                "1\x07 key Z",
                                                "10 key " + std::string(70000, 'Z'),
                                                "# " + std::string(70000, '#')};

// The game's names as the fuzz uses them, built once by GameNames.
struct Names {
    std::vector<std::string> windows;
    // Each control as its window name, a dot and its own name, the form click and set lines take.
    std::vector<std::string> controls;  // WINDOW.CONTROL
};

// Every window and control of the game, from its one list of names: a window or
// control added there is fuzzed from then on.
Names GameNames() {
    // Filled from names::kWindows and names::kControls, so no list here has to be kept in step
    // with the game.
    Names names;
    for (std::string_view window : names::kWindows)
        names.windows.emplace_back(window);
    for (const names::Control& control : names::kControls)
        names.controls.push_back(std::string(control.window) + "." + std::string(control.name));
    return names;
}

// Chooses what a click line names: 60 in 100 a real control, 20 a bare window, 20 a name from
// kAbsurdNames.
std::string Target(Random& random, const Names& names) {
    int roll = static_cast<int>(random.Below(100));
    if (roll < 60) return random.Pick(names.controls);
    if (roll < 80) return random.Pick(names.windows);
    return random.Pick(kAbsurdNames);
}

// Where a shot line writes its picture; cases 0 to 4 each give a path the write should fail on,
// and cases 5 to 7 (3 in 8) a fresh numbered file in the scratch folder.
std::string ShotPath(Random& random, const std::string& scratch, int number) {
    switch (random.Below(8)) {
        case 0:
            // The folder "missing" is never made, so the write cannot open its file.
            return scratch + "/missing/shot.png";
        case 1:
            return scratch +
                   "/\xff"
                   "shot.png";
        case 2:
            // The length 7 keeps the NUL byte inside the path; built from the literal alone, the
            // string would stop at it.
            return scratch + std::string("/a\0b.png", 7);
        case 3:
            return scratch;  // a folder
        case 4:
            // Writes to /dev/full fail for want of space, unlike the other paths, which fail on
            // opening.
            return "/dev/full";
        default:
            return scratch + "/shot" + std::to_string(number) + ".png";
    }
}

// A line the runner takes, though it holds what no script should: control bytes,
// runs of tabs, a word of 60,000 bytes.
std::string Odd(Random& random, const std::string& t) {
    // Each case keeps the time t in front, so the line stays one the runner should take rather
    // than refuse.
    switch (random.Below(5)) {
        case 0:
            return "\t\t" + t + "\t \tkey\t\t" + random.Pick(kGameKeys) + " \t";
        case 1:
            return t + " click Form1.\x1b[2J\x1b]0;title\x07";
        case 2:
            return t + " set frmOptions.Combo3 \x1b[31mTribal\x7f\x01";
        case 3:
            return t + " click " + std::string(60000, 'W') + ".C";
        default:
            return t + " set Form1.\x0c\x0e " + std::string(60000, '9');
    }
}

// Writes one script line at the given time with space or (1 in 10) tab between its words: 40 in
// 100 key, 28 click, 16 set, 10 answer, 3 shot, then a comment, an odd line or an empty line, one
// each.
std::string Line(Random& random, const Names& names, const std::string& scratch, int& shots,
                 std::int64_t time) {
    std::string t = std::to_string(time);
    // One separator for the whole line, so a tab line has a tab between each pair of words.
    std::string sep = random.Chance(10) ? "\t" : " ";
    int roll = static_cast<int>(random.Below(100));
    if (roll < 40) {
        return t + sep + "key" + sep +
               (random.Chance(60) ? random.Pick(kGameKeys) : random.Pick(kOtherKeys));
    }
    if (roll < 68) return t + sep + "click" + sep + Target(random, names);
    if (roll < 84) {
        std::string target =
            random.Chance(85) ? random.Pick(names.controls) : random.Pick(kAbsurdNames);
        // A set line always names WINDOW.CONTROL; a drawn name with no dot, such as Nope, becomes
        // Nope.X, while a name like "." already has one and stays.
        if (target.find('.') == std::string::npos) target += ".X";
        return t + sep + "set" + sep + target + sep + random.Pick(kValues);
    }
    if (roll < 94) return t + sep + "answer" + sep + (random.Chance(50) ? "OK" : "Cancel");
    // At most three shots per script, counted in shots; once three are taken, rolls 94 to 96 fall
    // to the comment line below instead.
    if (roll < 97 && shots < 3) return t + sep + "shot" + sep + ShotPath(random, scratch, ++shots);
    // Starts with # and has no time, so it is a comment line even though it holds control bytes.
    if (roll < 98) return "# a comment" + sep + "with words\x1b[2J\x07";
    if (roll < 99) return Odd(random, t);
    // An empty line: the caller still adds the line ending, so the script gets a blank line.
    return "";
}

// A few lines that take the game somewhere a line alone rarely does: the options
// dialog with its rules switched, the five-ball performance, a run of throws.
std::string Episode(Random& random, std::int64_t& time, const std::string& sep,
                    const std::string& eol) {
    // time is the caller's clock, passed by reference, so lines after the episode go on from where
    // it ended.
    std::string lines;
    auto add = [&](const std::string& rest) {
        // Each line comes 0 to 39 ms after the one before.
        time += random.Below(40);
        lines += std::to_string(time) + sep + rest + eol;
    };
    switch (random.Below(3)) {
        case 0: {
            add("click" + sep + "Form1.Command5");
            // Zero to five option changes: 60 in 100 a check box 1 to 6 set to 0 or 1, otherwise a
            // slider 1 to 3 set to 0 to 11.
            for (int n = static_cast<int>(random.Below(6)); n > 0; --n) {
                if (random.Chance(60)) {
                    add("set" + sep + "frmOptions.Check" + std::to_string(1 + random.Below(6)) +
                        sep + std::to_string(random.Below(2)));
                } else {
                    add("set" + sep + "frmOptions.Slider" + std::to_string(1 + random.Below(3)) +
                        sep + std::to_string(random.Below(12)));
                }
            }
            // The dialog closes with OK 80 in 100 times, so most episodes keep the switched rules.
            add("click" + sep + (random.Chance(80) ? "frmOptions.cmdOK" : "frmOptions.cmdCancel"));
            break;
        }
        case 1:
            // Two clicks in a row: Form1.Command4, then one of the two frmGames buttons, the first
            // 70 in 100 times.
            add("click" + sep + "Form1.Command4");
            add("click" + sep + (random.Chance(70) ? "frmGames.Command1" : "frmGames.Command2"));
            break;
        default: {
            // Default: 4 to 23 presses of the four game keys, each 200 to 799 ms after the one
            // before, much wider apart than other episode lines.
            const char* keys[] = {"Z", "M", "A", "K"};
            for (int n = 4 + static_cast<int>(random.Below(20)); n > 0; --n) {
                time += 200 + random.Below(600);
                lines += std::to_string(time) + sep + "key" + sep + keys[random.Below(4)] + eol;
            }
        }
    }
    return lines;
}

// Makes text safe inside single quotes as a printf format: newline becomes \n, and quote,
// backslash, %, control bytes and bytes from 0x7f up become three-digit octal, e.g. % becomes \045
// and 0xff becomes \377.
std::string PrintfEscaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\'' || c == '\\' || c == '%' || c < 0x20 || c >= 0x7f) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\%03o", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Quotes one word for the shell; each ' inside becomes '\'' (close, escaped quote, reopen), so
// it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// True only for a finite number with no fraction: 3 and -2 pass, 2.5, a string or a missing key do
// not.
bool IsInteger(const Json& value) {
    return value.type == Json::Type::Number && std::isfinite(value.number) &&
           value.number == std::floor(value.number);
}

// Checks one frame or drop line and adds each fault as "where: what"; a field of the wrong type
// ends the check at once, so the range checks below only read numbers that are there.
void CheckFrame(const Json& line, const std::string& where, std::vector<std::string>& problems) {
    auto fail = [&](const std::string& what) { problems.push_back(where + ": " + what); };
    for (const char* key :
         {"NumBalls", "LeftHand", "RightHand", "MyCounter", "GameType", "SleepSpeed"}) {
        // Returning the result of fail is returning void: one message, then the check stops.
        if (!IsInteger(line[key])) return fail(std::string(key) + " is not an integer");
    }
    for (const char* key : {"Dropped", "Fatigue", "HoldingLimit", "LimitArmed"}) {
        if (line[key].type != Json::Type::Bool)
            return fail(std::string(key) + " is not true or false");
    }
    for (const char* key : {"InitXDelta", "InitYDelta", "Limbo"}) {
        if (line[key].type != Json::Type::Number || !std::isfinite(line[key].number)) {
            return fail(std::string(key) + " is not a finite number");
        }
    }
    // Safe to read as a number here, since the loops above have returned unless NumBalls is an
    // integer.
    double count = line["NumBalls"].number;
    // Out of range adds a fault but does not return, so the hands and balls are still checked
    // against this count.
    if (count < 0 || count > 10) fail("NumBalls out of 0 to 10");
    for (const char* hand : {"LeftHand", "RightHand"}) {
        double ball = line[hand].number;
        // A hand must hold a value from 0 to NumBalls, e.g. with 3 balls LeftHand 3 passes and 4
        // fails.
        if (ball < 0 || ball > count) fail(std::string(hand) + " holds no ball in play");
    }
    const Json& balls = line["balls"];
    if (balls.type != Json::Type::Array) return fail("no balls array");
    // The balls array must have exactly NumBalls entries, each an array of four finite numbers.
    if (static_cast<double>(balls.items.size()) != count) fail("balls is not NumBalls long");
    for (const Json& ball : balls.items) {
        if (ball.type != Json::Type::Array || ball.items.size() != 4)
            return fail("a ball is not 4 numbers");
        for (const Json& number : ball.items)
            if (number.type != Json::Type::Number || !std::isfinite(number.number))
                return fail("a ball has a number that is not finite");
    }
}

std::string ReadGolden(const std::string& name) {
    // JONGLARA_GOLDEN_DIR comes from the build; a file that cannot be opened reads as an empty
    // string.
    std::ifstream in(std::string(JONGLARA_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> SplitLines(const std::string& text) {
    // Only lines ended by \n are kept, so text after the last \n is dropped: "a\nb" gives just
    // "a". A \r before the \n stays in the line.
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

// One fault in the recording's lines; the header (the first four) is spared most
// of the time, so that most faults reach the replay itself.
void Mutate(Random& random, std::vector<std::string>& lines) {
    // Recordings of fewer than six lines are left as they are; this covers an empty golden file
    // too.
    if (lines.size() < 6) return;
    // at falls in first to size - 1: 90 in 100 times past the four header lines, otherwise
    // anywhere.
    std::size_t first = random.Chance(90) ? 4 : 0;
    auto at = static_cast<std::size_t>(
        first + random.Below(static_cast<std::int64_t>(lines.size() - first)));
    std::string& line = lines[at];
    // Single bytes and short runs put in place of one byte: escape, bell, delete, a byte that is
    // not UTF-8, tab, carriage return, a screen-clearing sequence, a NUL, a two-byte UTF-8 control
    // character and a space.
    const std::vector<std::string> bytes = {"\x1b",     "\x07", "\x7f",    "\xff",
                                            "\t",       "\r",   "\x1b[2J", std::string(1, '\0'),
                                            "\xc2\x9b", " "};
    switch (random.Below(8)) {
        case 0:  // a byte replaced
            if (!line.empty())
                line.replace(
                    static_cast<std::size_t>(random.Below(static_cast<std::int64_t>(line.size()))),
                    1, random.Pick(bytes));
            break;
        // Only the first space of the line becomes a tab.
        case 1: {  // a separator turned into a tab
            auto space = line.find(' ');
            if (space != std::string::npos) line[space] = '\t';
            break;
        }
        case 2:  // a line longer than any may be
            // The new line goes in before the chosen one, which moves down by one.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                         "0 key " + std::string(70000, 'Z'));
            break;
        case 3:  // a long line that is still a line
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                         line.substr(0, line.find(' ')) + " click " + std::string(60000, 'W'));
            break;
        case 4:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        case 5:
            // A copy of the line before itself, so the line appears twice in a row.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
            break;
        case 6: {  // the time moved
            auto space = line.find(' ');
            // Only for lines that start with a digit; the new time, 0 to 99999, may go back before
            // earlier lines or past --until.
            if (space != std::string::npos && std::isdigit(static_cast<unsigned char>(line[0])))
                line = std::to_string(random.Below(100000)) + line.substr(space);
            break;
        }
        default:  // the verb or the value changed for another line's
            // Keeps this line's first word and adds the text of a randomly chosen line (this one
            // too) from the position of this line's first space onward.
            line = line.substr(0, line.find(' ')) +
                   lines[static_cast<std::size_t>(
                             random.Below(static_cast<std::int64_t>(lines.size())))]
                       .substr(std::min(line.find(' '), line.size()));
    }
}

}  // namespace

// A replay case: a mutated, possibly cut golden recording run with --until; the script stays
// empty, since a non-empty recording is what marks a replay case.
FuzzCase MakeRecordingCase(std::uint64_t seed) {
    // Read once, on the first call, and shared by every later one.
    static const std::vector<std::string> goldens = {
        ReadGolden("cascade_desktop.recording"), ReadGolden("five_ball_desktop.recording"),
        ReadGolden("pause_about_close_desktop.recording")};
    // Mixing the seed keeps these draws apart from those MakeCase makes with the same seed.
    Random random(seed ^ 0x5265636f7264ull);
    FuzzCase fuzzCase;
    fuzzCase.seed = seed;
    // --until 1000 to 60999 ms, far longer than a script case may run.
    fuzzCase.until = 1000 + random.Below(60000);
    fuzzCase.options = {"--until", std::to_string(fuzzCase.until)};
    if (random.Chance(20)) {
        fuzzCase.options.push_back("--no-frames");
        fuzzCase.frames = false;
    }
    std::vector<std::string> lines = SplitLines(random.Pick(goldens));
    // One to three mutations, each on the lines as the one before left them.
    for (int n = 1 + static_cast<int>(random.Below(3)); n > 0; --n)
        Mutate(random, lines);
    for (const auto& line : lines)
        fuzzCase.recording += line + "\n";
    // The file cut anywhere, as a power cut leaves it.
    if (random.Chance(30))
        fuzzCase.recording.resize(static_cast<std::size_t>(
            random.Below(static_cast<std::int64_t>(fuzzCase.recording.size()) + 1)));
    // Only unsets XDG_RUNTIME_DIR; unlike MakeCase it sets no TMPDIR.
    fuzzCase.environment = {"-u XDG_RUNTIME_DIR"};
    return fuzzCase;
}

// A script case: options drawn for the clock, colour depth, sound and frames, then up to 80 lines,
// bursts, episodes and maybe one line to refuse.
FuzzCase MakeCase(std::uint64_t seed, const std::string& scratch) {
    // Built once from names.h and kept for every later call.
    static const Names names = GameNames();
    Random random(seed);
    FuzzCase fuzzCase;
    fuzzCase.seed = seed;
    // --until 1000 to 20999 ms, so Below(until) below never has zero to draw from.
    fuzzCase.until = 1000 + random.Below(20000);
    fuzzCase.options = {"--until", std::to_string(fuzzCase.until)};
    // The clock near the top of the 32-bit range, signed or unsigned, wraps mid-run.
    int clock = static_cast<int>(random.Below(100));
    // 30 in 100: the clock starts at most until ms before the signed 32-bit maximum, e.g. until
    // 5000 and a draw of 1200 start it at 2147482447, which passes the top 1200 ms into the run.
    if (clock < 30) {
        fuzzCase.options.insert(
            fuzzCase.options.end(),
            {"--clock-start", std::to_string(std::numeric_limits<std::int32_t>::max() -
                                             random.Below(fuzzCase.until))});
    } else if (clock < 45) {
        // 15 in 100: just under zero, -1 down to -until, so the clock crosses zero during the run.
        fuzzCase.options.insert(
            fuzzCase.options.end(),
            {"--clock-start", std::to_string(-1 - random.Below(fuzzCase.until))});
    } else if (clock < 55) {
        // 10 in 100: any 32-bit start; the other 45 in 100 pass no --clock-start.
        fuzzCase.options.insert(
            fuzzCase.options.end(),
            {"--clock-start", std::to_string(static_cast<std::int32_t>(random.Next()))});
    }
    // 8 in 100 set --bpp to 32 or 8.
    if (random.Chance(8))
        fuzzCase.options.insert(fuzzCase.options.end(), {"--bpp", random.Chance(50) ? "32" : "8"});
    int sound = static_cast<int>(random.Below(100));
    // 12 in 100 run with no sound and 13 in 100 with one named sound file missing; sound keeps its
    // roll, and below 25 means one of these.
    if (sound < 12) {
        fuzzCase.options.insert(fuzzCase.options.end(), {"--sound", "none"});
    } else if (sound < 25) {
        fuzzCase.options.insert(fuzzCase.options.end(),
                                {"--sound", "missing:" + random.Pick(kSoundFiles)});
    }
    if (random.Chance(12)) {
        fuzzCase.options.insert(fuzzCase.options.end(),
                                {"--args", random.Chance(70) ? "nosound" : "\xff --x"});
        // Setting sound to 0 makes the opening below always answer a message box for these runs.
        sound = 0;  // either way, a message box may come first
    }
    if (random.Chance(5)) {
        fuzzCase.options.push_back("--no-frames");
        fuzzCase.frames = false;
    }
    // Half the runs have no runtime folder and must make (and remove) their own.
    fuzzCase.environment = {"TMPDIR=" + scratch};
    if (random.Chance(50)) fuzzCase.environment.push_back("-u XDG_RUNTIME_DIR");

    // 10 in 100 scripts end every line with \r\n, this included.
    std::string eol = random.Chance(10) ? "\r\n" : "\n";
    std::int64_t time = 0;
    // Most runs begin the show early, so the scripts reach the stage.
    if (random.Chance(80)) {
        // The show starts 0 to 299 ms in.
        time = random.Below(300);
        // Without sound a message box comes first, and holds the splash until answered;
        // the splash opens once the box has closed, a millisecond later.
        if (sound < 25 || random.Chance(20)) {
            // time++ puts the click on the splash one millisecond after the answer, as the comment
            // above needs.
            fuzzCase.script += std::to_string(time++) + " answer OK" + eol;
        }
        fuzzCase.script += std::to_string(time) + " click Form2.Command1" + eol;
    }
    // 1 to 80 lines; 8 in 100 scripts have one refused line at an index in that range, and
    // refusedAt stays -1 otherwise.
    int lines = 1 + static_cast<int>(random.Below(80));
    int refusedAt = random.Chance(8) ? static_cast<int>(random.Below(lines)) : -1;
    int shots = 0;
    for (int i = 0; i < lines; ++i) {
        // Bursts: often several lines in one millisecond.
        if (!random.Chance(35)) time += random.Below(1 + random.Below(3000));
        if (i == refusedAt) {
            fuzzCase.script += random.Pick(kRefusedLines) + eol;
            // Check then demands exit 2 and no trace.
            fuzzCase.refused = true;
            continue;
        }
        // 2 in 100 lines end the run early; the lines after it are still written.
        if (random.Chance(2)) {
            fuzzCase.script += std::to_string(time) + " end" + eol;
            continue;
        }
        if (random.Chance(6)) {
            // Most episodes use spaces, 10 in 100 tabs, chosen once for the whole episode.
            fuzzCase.script += Episode(random, time, random.Chance(10) ? "\t" : " ", eol);
            continue;
        }
        fuzzCase.script += Line(random, names, scratch, shots, time) + eol;
    }
    if (random.Chance(40))
        fuzzCase.script += std::to_string(time + random.Below(500)) + " end" + eol;
    return fuzzCase;
}

// Lists what is wrong with a run; an empty list means it passed. Any exit code but 0 or 2 is
// reported alone, with up to 2000 bytes of stderr.
std::vector<std::string> Check(const FuzzCase& fuzzCase, const SimRun& run) {
    std::vector<std::string> problems;
    if (run.exitCode != 0 && run.exitCode != 2) {
        problems.push_back(
            "exit code " + std::to_string(run.exitCode) +
            (run.exitCode == 137 || run.exitCode == 124 ? " (killed: hung or crashed)" : "") +
            "; stderr: " + run.errors.substr(0, 2000));
        return problems;
    }
    bool replay = !fuzzCase.recording.empty();
    if (run.exitCode == 2) {
        // A replay that the program does not follow stops with its trace so far, and
        // the window system may have spoken before its message.
        std::string last = run.errors.substr(
            run.errors.rfind('\n', run.errors.size() < 2 ? 0 : run.errors.size() - 2) + 1);
        if (replay) {
            // A replay may stop with exit 2 whatever the mutation, but its last stderr line must
            // be the program's own message.
            if (last.rfind("jonglara-sim: ", 0) != 0)
                problems.push_back("exit 2 without a message");
        } else {
            // A script run may exit 2 only when a refused line was put in, with one message
            // starting jonglara-sim: as all of stderr and no trace.
            if (!fuzzCase.refused)
                problems.push_back("refused a script it should take: " + run.errors);
            if (run.errors.rfind("jonglara-sim: ", 0) != 0)
                problems.push_back("exit 2 without a message");
            if (!run.lines.empty()) problems.push_back("exit 2 after writing a trace");
            last = run.errors;
        }
        for (std::size_t i = 0; i < last.size(); ++i) {
            auto c = static_cast<unsigned char>(last[i]);
            // Any control byte or delete fails, except a newline that is the message's last byte.
            if ((c < 0x20 && !(c == '\n' && i + 1 == last.size())) || c == 0x7f) {
                problems.push_back("the message is not one printable line: " + last.substr(0, 300));
                break;
            }
        }
        // A refused script is done here; a replay that wrote a trace before stopping goes on to
        // have its trace checked.
        if (!replay || run.lines.empty()) return problems;
    } else if (fuzzCase.refused) {
        problems.push_back("took a script it should refuse");
    }
    if (run.exitCode == 0 && !run.errors.empty())
        problems.push_back("wrote to stderr: " + run.errors.substr(0, 2000));
    // A run with no trace reports it and stops, since the checks below need lines.
    if (run.lines.empty()) return problems.push_back("no trace"), problems;
    std::int64_t lastT = 0, lastFrameT = -1;
    // Stops looking at more lines once 20 problems are listed; one line can add several, so the
    // list may end a little over 20.
    for (std::size_t i = 0; i < run.lines.size() && problems.size() < 20; ++i) {
        std::string where = "trace line " + std::to_string(i + 1);
        Json line;
        std::string why;
        if (!testing_support::ParseJson(run.lines[i], line, why)) {
            problems.push_back(where + " is not JSON (" + why +
                               "): " + run.lines[i].substr(0, 300));
            continue;
        }
        // Every line must be a JSON object whose t is an integer, or the time checks below have
        // nothing to read.
        if (line.type != Json::Type::Object || !IsInteger(line["t"])) {
            problems.push_back(where + " has no time");
            continue;
        }
        auto t = static_cast<std::int64_t>(line["t"].number);
        // lastT starts at 0, so a negative first time counts as going back.
        if (t < lastT) problems.push_back(where + " goes back in time");
        if (t > fuzzCase.until) problems.push_back(where + " is past --until");
        lastT = t;
        bool isEnd = line["event"].text == "end";
        // A replay stopped by its recording has no end line.
        if (run.exitCode == 0 && isEnd != (i + 1 == run.lines.size())) {
            problems.push_back(where + (isEnd ? " ends the run before the last line"
                                              : " is last but not the end"));
        }
        // Frame and drop lines must be absent under --no-frames, in time order among themselves,
        // and pass CheckFrame.
        if (line.Has("frame") || line.Has("drop")) {
            if (!fuzzCase.frames) problems.push_back(where + " is a frame line under --no-frames");
            if (t < lastFrameT) problems.push_back(where + ": frames out of time order");
            lastFrameT = t;
            CheckFrame(line, where, problems);
        }
    }
    return problems;
}

// Runs the case, checks the run, and adds any runtime folder left in scratch; runOut, when not
// null, gets a copy of the run.
std::vector<std::string> RunAndCheck(const FuzzCase& fuzzCase, const std::string& scratch,
                                     int wallSeconds, SimRun* runOut) {
    std::vector<std::string> options = fuzzCase.options;
    // A case with a recording is run with --replay and the recording as its input; otherwise the
    // script is the input.
    if (!fuzzCase.recording.empty()) options.push_back("--replay");
    SimRun run =
        testing_support::RunSim(fuzzCase.recording.empty() ? fuzzCase.script : fuzzCase.recording,
                                options, fuzzCase.environment, wallSeconds);
    std::vector<std::string> problems = Check(fuzzCase, run);
    // Copied after Check, so the caller can count what the run reached.
    if (runOut) *runOut = run;
    // The run's own runtime folder (made in TMPDIR) is gone with it.
    if (DIR* dir = opendir(scratch.c_str())) {
        while (dirent* entry = readdir(dir)) {
            // Any entry in scratch whose name starts with jonglara-sim- counts as a runtime folder
            // the run failed to remove.
            if (std::string(entry->d_name).rfind("jonglara-sim-", 0) == 0) {
                problems.push_back(std::string("left its runtime folder ") + entry->d_name);
            }
        }
        closedir(dir);
    }
    return problems;
}

// One shell line that repeats the case: printf writes the input, env applies the case's settings,
// then jonglara-sim runs with its options.
std::string Reproduce(const FuzzCase& fuzzCase) {
    bool replay = !fuzzCase.recording.empty();
    std::string command = "printf '";
    command += PrintfEscaped(replay ? fuzzCase.recording : fuzzCase.script);
    // A replay needs its recording in a file, /tmp/fuzz.recording; a script goes in on standard
    // input, which the trailing - names.
    command += replay ? "' > /tmp/fuzz.recording; env" : "' | env";
    for (const auto& setting : fuzzCase.environment)
        command += " " + setting;
    command += " build/app/jonglara-sim";
    for (const auto& option : fuzzCase.options) {
        command += ' ';
        // Each option is quoted alone, so --args values with spaces or bytes that are not ASCII
        // stay one word.
        command += ShellQuoted(option);
    }
    return command + (replay ? " --replay /tmp/fuzz.recording" : " -");
}

}  // namespace fuzz
