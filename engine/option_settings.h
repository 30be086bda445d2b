// What the options dialog's settings mean: the settings as the dialog shows them,
// read from the performance when it opens, set back to their defaults, and applied
// to the performance on OK. The dialog itself only moves them in and out of its
// controls.
#pragma once

#include "engine/option_values.h"
#include "engine/performance.h"

namespace engine {

struct OptionSettings {
    int tossHeight = kHighestTossHeight;  // 1 (low) to 5 (high)
    int speed = 5;                        // 1 (slow) to 10 (fastest)
    int fatigueRate = kLowestSetting;     // 1 (slowest) to 5 (fastest)
    bool fatigue = false;
    bool sound = true;
    bool verticalThrows = true;
    bool holdingLimit = false;
    bool emptyTosses = true;
    bool movingArms = true;
};

// What the dialog opens with and what "Defaults" sets.
constexpr OptionSettings kDefaultOptions{};

// The settings of the performance as it stands. A toss height that is none of the
// five keeps the default; the fatigue rate always opens at its default.
OptionSettings OptionsFromState(const StageWindow& form, bool soundOn);

// The slider's setting for a frame period: speed = 10 - period / 3, rounded.
int SpeedSetting(std::int16_t sleepSpeed);

// The holding limit can be switched on only while no hand can be holding two balls.
bool HoldingLimitSwitchable(const StageWindow& form);

// "Defaults": every setting to its default, except the sound switch when the
// player cannot change it.
OptionSettings DefaultsOver(const OptionSettings& shown, bool soundSwitchable);

// OK: the rules, then the three mappings (toss height to throw speeds, speed to the
// frame period, fatigue rate to the fatigue factor). The sound is the sound's.
void ApplyOptions(StageWindow& form, const OptionSettings& settings);

}  // namespace engine
