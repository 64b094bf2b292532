#pragma once

#include "records/economy/CurrencyPackVisualData.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

struct CurrencyPackVisualsCollection {
    std::string ID;                                    ///< Names the set; nothing reads these sets yet.
    std::string IconId;                                ///< An image asset id.
    std::vector<Shared<CurrencyPackVisualData>> Packs; ///< Each for its range of amounts.
};

} // namespace VORN::Tarnox
