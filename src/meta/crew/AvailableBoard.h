#pragma once

#include "meta/crew/ISkinnableItem.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardVariationData.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/crew/HoverboardPower.h"
#include "records/crew/OwnedBoardEntry.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

class AvailableBoard final : public ISkinnableItem {
public:
    const SkinnableItemData& ItemData() const override { return *Data; }
    bool IsOwned() const override { return State != nullptr; }
    bool IsSkinOwned(std::string_view skinId) const override {
        return skinId == DefaultSkinId ? IsOwned() : IsUpgradeOwned(skinId);
    }

    bool IsUpgradeOwned(std::string_view upgradeId) const { return State && State->HasUpgrade(upgradeId); }
    bool IsUpgradeOn(std::string_view upgradeId) const { return State && State->IsUpgradeOn(upgradeId); }
    /// In the catalogue, in any letter case; "default" counts.
    bool HasUpgrade(std::string_view upgradeId) const;
    std::vector<std::string> GetActiveUpgrades() const {
        return State ? State->GetActiveUpgrades() : std::vector<std::string>();
    }
    Shared<BoardVariationData> GetVariationData(std::string_view variationId) const {
        return Data->GetVariationData(variationId);
    }
    /// The board's own power, then those of the upgrades that are switched on.
    std::vector<HoverboardPower> GetSelectedPowers() const;

    Shared<BoardData> Data;
    Shared<OwnedBoardEntry> State; ///< The inventory's own; null while not owned.
};

} // namespace VORN::Tarnox
