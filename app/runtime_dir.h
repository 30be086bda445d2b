// A private runtime folder for a run that has none (no XDG_RUNTIME_DIR): Qt wants
// one, owned by the user and closed to everyone else.
#pragma once

#include <string>

namespace app {

// Makes a fresh folder, mode 0700, in $TMPDIR (or /tmp), under an unguessable name:
// never one that someone else could have made first. Returns its path, or "" with
// `why` set.
std::string MakePrivateRuntimeDir(std::string& why);

// Removes the folder and whatever is in it.
void RemoveRuntimeDir(const std::string& path);

}  // namespace app
