/*
 * Maps a script's key names to Qt key codes and typed text and back: single letters and digits by
 * their character, a fixed table of named keys, and F1 to F12 by number. KeyByName and NameOfKey
 * share the table and the constant, so a recorded key's name reads back as the same key.
 */
#include "platform/tape/key_names.h"

#include <array>
#include <cctype>
#include <charconv>

#include "platform/tape/script.h"

namespace platform::tape {
namespace {

struct NamedKey {
    const char* name;
    Qt::Key qtKey;
    const char* text;
};

constexpr std::array kNamedKeys = {
    NamedKey{"Space", Qt::Key_Space, " "},   NamedKey{"Esc", Qt::Key_Escape, "\x1b"},
    NamedKey{"Enter", Qt::Key_Return, "\r"}, NamedKey{"Tab", Qt::Key_Tab, "\t"},
    NamedKey{"Shift", Qt::Key_Shift, ""},    NamedKey{"Ctrl", Qt::Key_Control, ""},
    NamedKey{"Alt", Qt::Key_Alt, ""},        NamedKey{"Left", Qt::Key_Left, ""},
    NamedKey{"Right", Qt::Key_Right, ""},    NamedKey{"Up", Qt::Key_Up, ""},
    NamedKey{"Down", Qt::Key_Down, ""},
};
constexpr int kFunctionKeys = 12;

}  // namespace

std::optional<ScriptKey> KeyByName(const std::string& name) {
    if (name.size() == 1) {
        auto c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) {
            char lower = static_cast<char>(std::tolower(c));
            // Qt's letter codes run A to Z in order, so 'q' or 'Q' becomes Key_A + 16, which is
            // Key_Q, typing a lowercase 'q' whatever case the name had.
            return ScriptKey{Qt::Key_A + (lower - 'a'), QString(QChar(lower))};
        }
        if (std::isdigit(c)) return ScriptKey{Qt::Key_0 + (c - '0'), QString(QChar(c))};
        return std::nullopt;
    }
    for (const NamedKey& key : kNamedKeys)
        if (name == key.name) return ScriptKey{key.qtKey, QString::fromLatin1(key.text)};
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        // The digits after F must fill the rest of the name: 'F5' gives Key_F1 + 4, while 'F0',
        // 'F13' and 'F5x' are refused.
        if (ec == std::errc() && ptr == name.data() + name.size() && n >= 1 && n <= kFunctionKeys)
            return ScriptKey{Qt::Key_F1 + (n - 1), {}};
    }
    return std::nullopt;
}

std::string NameOfKey(int qtKey) {
    // Qt's letter and digit codes equal the ASCII capitals and digits, so the code itself is the
    // name's one character.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return std::string(1, static_cast<char>(qtKey));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return std::string(1, static_cast<char>(qtKey));
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
        return "F" + std::to_string(qtKey - Qt::Key_F1 + 1);
    if (qtKey == Qt::Key_Enter) return "Enter";  // the keypad's Enter is Enter too
    for (const NamedKey& key : kNamedKeys)
        if (qtKey == key.qtKey) return key.name;
    return {};
}

bool IsKeyName(const std::string& name) {
    return KeyByName(name).has_value();
}

}  // namespace platform::tape
