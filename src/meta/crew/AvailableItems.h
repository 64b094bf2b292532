#pragma once

#include "records/crew/BoardData.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

/// A character or board as the crew screens list it: its catalogue record, what the player owns of it, and the products
/// that unlock its skins. Its manager makes it.
class ISkinnableItem {
public:
    virtual ~ISkinnableItem() = default;

    virtual const SkinnableItemData& ItemData() const = 0;
    virtual bool IsOwned() const = 0;
    virtual bool IsSkinOwned(std::string_view skinId) const = 0;

    const std::string& ID() const { return ItemData().ID; }
    int SkinCount() const { return ItemData().SkinCount(); }
    /// Empty past the end.
    std::string GetSkinId(int index) const;

    /// Looks up the skins' products.
    void Initialize(const ProductDataCollection& productCollection);
    /// One for each skin; null where the catalogue has none.
    std::vector<Shared<ProductData>> GetSkinProducts() const;
    /// An empty id means "default".
    Shared<ProductData> GetProduct(std::string_view skinId) const {
        return _products.ValueOr(skinId.empty() ? DefaultSkinId : skinId);
    }

    ItemAvailability Availability = ItemAvailability::None;

private:
    OrderedMap<std::string, Shared<ProductData>> _products;
};

class AvailableCharacter final : public ISkinnableItem {
public:
    const SkinnableItemData& ItemData() const override { return *Data; }
    bool IsOwned() const override { return State && !State->OwnedOutfits.empty(); }
    bool IsSkinOwned(std::string_view skinId) const override { return IsOutfitOwned(skinId); }

    std::string LastSelectedOutfit() const { return State ? State->LastSelectedOutfit : ""; }
    std::string GetLastSelectedOutfitOrDefault() const;
    bool IsOutfitOwned(std::string_view outfitId) const { return State && State->HasOutfit(outfitId); }
    bool IsOutfitAvailable(std::string_view skinId) const { return Data->GetOutfit(skinId) != nullptr; }
    bool IsOutfitFree(std::string_view outfitId) const;
    /// One that is not yet owned.
    bool HasFreeOutfit() const;
    bool IsOutfitUnlockableByTokens(std::string_view outfitId) const;
    bool IsUnlockableByTokens() const;
    /// Token outfits unlock in catalogue order. Null once all are owned.
    Shared<OutfitData> GetNextUnlockableOutfitData() const;
    /// Something else must be unlocked first.
    bool IsOutfitLocked(std::string_view outfitId) const;

    Shared<CharacterData> Data;
    Shared<OwnedCharacterState> State; ///< The inventory's own; null while not owned.
};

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
