#pragma once

#include "core/OrderedMap.h"
#include "records/economy/Currency.h"
#include "records/powers/ReviveCostsData.h"
#include "records/powers/ReviveData.h"
#include "records/powers/ReviveWithMultipleBonusData.h"
#include "records/powers/ReviveWithSingleBonusData.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// The game-data section "runConfiguration".
struct RunConfigurationData {
    static constexpr std::string_view PointsKey = "Points";

    Shared<ReviveCostsData> ReviveCosts; ///< Required; a missing one throws when a runner dies.
    /// By currency name, then target such as "Points"; absent is 1.
    OrderedMap<std::string, OrderedMap<std::string, float>> ConversationRate;
    /// Null gives single-bonus revives no bonus, logged.
    Shared<Tarnox::ReviveWithSingleBonusData> ReviveWithSingleBonusData;
    /// Null gives multiple-bonus revives none, logged.
    Shared<Tarnox::ReviveWithMultipleBonusData> ReviveWithMultipleBonusData;

    /// 1 unless the data says otherwise.
    float GetConvertionRateToPoints(CurrencyType currency) const;
};

} // namespace VORN::Tarnox
