/*
 * Translates between the stage window's performance state and the options dialog's settings.
 * OptionsFromState reads the settings out, and ApplyOptions writes them back through the
 * option_values tables. DefaultsOver builds what "Defaults" shows. The fatigue rate is stored only
 * as its factor, so reading the state back never recovers it.
 */
#include "engine/option_settings.h"

#include <cmath>

namespace engine {

OptionSettings OptionsFromState(const StageWindow& form, bool soundOn) {
    OptionSettings settings;
    // The height must equal one of the whole settings exactly; any other OptionHeight leaves the
    // default of 5.
    for (int height = kLowestSetting; height <= kHighestTossHeight; ++height)
        if (form.OptionHeight == static_cast<float>(height)) settings.tossHeight = height;
    settings.speed = SpeedSetting(form.SleepSpeed);
    settings.fatigue = form.Fatigue;
    settings.sound = soundOn;
    settings.verticalThrows = form.VerticalThrows;
    settings.holdingLimit = form.HoldingLimit;
    settings.emptyTosses = form.EmptyTosses;
    settings.movingArms = form.ArmsEnabled;
    return settings;
}

int SpeedSetting(std::int16_t sleepSpeed) {
    // Example: a period of 15 gives 10 - 5 = 5, a period of 16 gives 4.67 and rounds to 5, and a
    // period of 0 gives 10.
    return static_cast<int>(std::lround(kFastestSpeed - sleepSpeed / 3.0));
}

bool HoldingLimitSwitchable(const StageWindow& form) {
    return form.NumBalls <= 2 || form.HoldingLimit;
}

OptionSettings DefaultsOver(const OptionSettings& shown, bool soundSwitchable) {
    OptionSettings settings = kDefaultOptions;
    if (!soundSwitchable) settings.sound = shown.sound;
    return settings;
}

void ApplyOptions(StageWindow& form, const OptionSettings& settings) {
    form.Fatigue = settings.fatigue;
    form.EmptyTosses = settings.emptyTosses;
    form.VerticalThrows = settings.verticalThrows;
    form.HoldingLimit = settings.holdingLimit;
    form.ArmsEnabled = settings.movingArms;
    // This is the inverse of SpeedSetting: speed 5 gives a 15 ms period.
    form.SleepSpeed = SpeedSleepSpeed(settings.speed);
    ThrowSpeeds throws = TossHeightSpeeds(settings.tossHeight);
    form.InitXDelta = throws.xDelta;
    form.InitYDelta = throws.yDelta;
    form.Limbo = FatigueRateLimbo(settings.fatigueRate);
    form.OptionHeight = static_cast<float>(settings.tossHeight);
    form.OptionSpeed = static_cast<float>(settings.speed);
}

}  // namespace engine
