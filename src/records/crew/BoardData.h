#pragma once

#include "records/crew/BoardUpgradeData.h"
#include "records/crew/BoardVariationData.h"
#include "records/crew/ISkinData.h"
#include "records/crew/SkinnableItemData.h"

namespace VORN::Tarnox {

/// A board's skins are the board itself, then its upgrades.
struct BoardData : SkinnableItemData, ISkinData {
    /// For the developer's content injector.
    static Shared<BoardData> CreateBoardDataFromID(const std::string& id, const std::vector<std::string>& variationIds,
                                                   int priority);

    RewardType ItemType() const override { return RewardType::Hoverboard; }
    int SkinCount() const override { return GetUpgradeCount() + 1; }
    const ISkinData* GetSkinData(int index) const override;
    std::string_view SkinId() const override { return DefaultSkinId; }
    std::string_view SkinProductId() const override { return UnlockProduct(); }
    std::string_view UnlockProduct() const {
        return DefaultVariation ? std::string_view(DefaultVariation->UnlockProduct) : "";
    }

    Shared<BoardUpgradeData> GetUpgrade(int index) const;
    /// In any letter case.
    Shared<BoardUpgradeData> GetUpgrade(std::string_view upgradeId) const;
    std::vector<std::string> GetAllUpgradeIds() const;
    int GetUpgradeCount() const { return static_cast<int>(Upgrades.size()); }
    /// Of the plain board for an empty id or "default"; null for an unknown upgrade.
    Shared<BoardVariationData> GetVariationData(std::string_view variationId) const;

    std::vector<Shared<BoardUpgradeData>> Upgrades; ///< In the order shown.
    Shared<BoardVariationData> DefaultVariation;    ///< The plain board's; null gives it no power or product.
    bool ShowDescriptionLabel = false;              ///< Whether its details show its description.
};

} // namespace VORN::Tarnox
