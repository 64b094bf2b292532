#pragma once

#include "ui/images/AddressableItemVisualSet.h"

namespace VORN::Tarnox {

/// The look of the running season's event coins: its `CurrencyVisualsId`, else "event_coin_purple". The season is
/// the one that the player's saved progress belongs to, as the game data describes it.
class AddressableSeasonalCurrencyVisualSet : public AddressableItemVisualSet {
public:
    static constexpr std::string_view DefaultId = "event_coin_purple";
    std::string GetVisualsId() const override;
};

} // namespace VORN::Tarnox
