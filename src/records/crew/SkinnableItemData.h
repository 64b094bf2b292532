#pragma once

#include "records/crew/ISkinData.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// What characters and boards have in common, so that screens and the shop can treat them alike.
struct SkinnableItemData {
    virtual ~SkinnableItemData() = default;

    const std::string& ItemId() const { return ID; }
    const std::string& JsonKey() const { return ID; }
    virtual RewardType ItemType() const = 0;
    virtual int SkinCount() const = 0;
    /// Skin 0 is the base one. Null past the end.
    virtual const ISkinData* GetSkinData(int index) const = 0;
    /// Whether "item" or "item.skin" names this item or one of its skins, in any letter case.
    bool ContainsSkinWithId(std::string_view id) const;

    std::string ID;
    int Priority = 0; ///< Higher comes first on the crew screens.
};

/// Why an item that the player does not own is listed on the crew screens.
enum class ItemAvailability {
    None,
    ProductGroup,
    SpecialContent,
    SeasonHuntReward,
    Event,
    ZodovEzuzavo, ///< The character of the weekend hunt.
    Promotion,
    Bundle,
    Challenge,
};

} // namespace VORN::Tarnox
