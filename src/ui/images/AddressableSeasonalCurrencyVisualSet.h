#pragma once

#include "ui/images/AddressableItemVisualSet.h"

namespace VORN::Tarnox {

/// The look of the running season's event coins: its `CurrencyVisualsId`, else "event_coin_purple". The season is
/// the one that the player's saved progress belongs to, as the game data describes it.
class AddressableSeasonalCurrencyVisualSet : public AddressableItemVisualSet {
public:
    static constexpr std::string_view DefaultId = "event_coin_purple";
    /// What `GetVisualsId` gives, for whatever else follows the season's look.
    static std::string SeasonVisualsId();
    std::string GetVisualsId() const override { return SeasonVisualsId(); }
};

} // namespace VORN::Tarnox
