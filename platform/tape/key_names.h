// The keys a script names ("A", "7", "Space", "F5", ...) and the Qt keys they
// stand for: one table for the runner's scripts, for performing them, and for
// naming a player's keys while the desktop records.
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace platform::tape {

struct ScriptKey {
    int qtKey = 0;
    QString text;  // what the key types; empty for Shift, the arrows, F1 ...
};

// The key a script's name stands for; none for a name that is not a key's.
std::optional<ScriptKey> KeyByName(const std::string& name);

// A Qt key's name in a script: a letter as its capital, or "" for a key that
// scripts cannot name.
std::string NameOfKey(int qtKey);

}  // namespace platform::tape
