#include "sound/sound_start.h"

#include <string_view>

#include "platform/message_box.h"
#include "sound/sound_ops.h"
#include "sound/sound_state.h"
#include "sound/themes.h"

namespace sound {

bool OpenSoundDevice() {
    SoundDevice = platform::OpenSoundDevice();
    return SoundDevice != nullptr;
}

namespace {

struct BankEntry {
    std::string_view file;
    Buffer* target;
};

// The startup buffers and their files, in the order they load.
std::vector<BankEntry> Bank() {
    return {
        {kIntroFile, &IntroBuffer},
        {ThemeByIndex(1)->file, &MusicBuffer},
        {ThemeByIndex(2)->file, &Theme2Buffer},
        {ThemeByIndex(3)->file, &Theme3Buffer},
        {ThemeByIndex(4)->file, &Theme4Buffer},
        {kLoseFile, &LoseBuffer},
        {kCIntroFile, &CIntroBuffer},
        {kCWinFile, &CWinBuffer},
    };
}

}  // namespace

bool LoadSoundBank() {
    // Our device is not tied to a window: the cues stay audible whichever window
    // is up, so there is no window to hand it.
    for (const BankEntry& entry : Bank())
        if (!LoadSound(entry.file, *entry.target)) return false;
    PlayOnce(IntroBuffer);
    return true;
}

std::vector<std::string_view> SoundBankFiles() {
    std::vector<std::string_view> files;
    for (const BankEntry& entry : Bank())
        files.push_back(entry.file);
    return files;
}

void DisableSound() {
    NoSound = true;
    platform::MsgBox(
        "An error was encountered while attempting to initialize DirectSound.  Jonglara will run "
        "without sound.  Jonglara utilizes DirectX7.  Please make sure that you have the latest "
        "DirectX drivers installed on your machine.",
        "Error: DirectSound", platform::MsgBoxButtons::OK, platform::MsgBoxIcon::None);
    SoundAvailable = false;
}

}  // namespace sound
