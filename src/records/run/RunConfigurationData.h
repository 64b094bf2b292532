#pragma once

#include "core/OrderedMap.h"
#include "records/economy/Currency.h"
#include "records/powers/ReviveData.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// The game-data section "runConfiguration".
struct RunConfigurationData {
    static constexpr std::string_view PointsKey = "Points";

    Shared<ReviveCostsData> ReviveCosts;
    OrderedMap<std::string, OrderedMap<std::string, float>> ConversationRate; ///< By currency name, then target.
    Shared<Tarnox::ReviveWithSingleBonusData> ReviveWithSingleBonusData;
    Shared<Tarnox::ReviveWithMultipleBonusData> ReviveWithMultipleBonusData;

    /// 1 unless the data says otherwise.
    float GetConvertionRateToPoints(CurrencyType currency) const;
};

} // namespace VORN::Tarnox
