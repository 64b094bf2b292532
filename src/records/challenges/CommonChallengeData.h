#pragma once

#include "records/challenges/DefaultChallengeHintData.h"
#include "records/economy/Currency.h"
#include "records/economy/CurrencyConversionData.h"

namespace VORN::Tarnox {

/// What all challenges share.
struct CommonChallengeData {
    DefaultChallengeHintData DefaultHints;   ///< Required.
    Shared<Currency> DefaultSkipStageValue;  ///< May be absent; nothing reads it yet.
    int MinHoursBetweenChallengesPopups = 4; ///< Hours, 0 or more.
    /// May be absent to keep the listed prices; scales a skip's price by the rest that is left.
    Shared<CurrencyConversionData> SkipCooldownConfiguration;
    /// May be absent: then no stage opens early. The price in `SkipStageCurrency` of opening the next stage now, by
    /// the seconds left until it opens.
    Shared<CurrencyConversionData> SkipStageConfiguration;
    /// May be absent: then no stage opens early. Only its currency type is read; an unknown one is free.
    Shared<Currency> SkipStageCurrency;
};

} // namespace VORN::Tarnox
