#pragma once

#include "records/crew/ISkinData.h"
#include "records/crew/OutfitData.h"
#include "records/crew/SkinnableItemData.h"

namespace VORN::Tarnox {

struct CharacterData : SkinnableItemData {
    /// For the developer's content injector. "default" becomes the first outfit, whether listed or not.
    static Shared<CharacterData> CreateCharacterDataFromID(const std::string& characterId,
                                                           std::vector<std::string> outfitIds, int priority);

    RewardType ItemType() const override { return RewardType::Character; }
    int SkinCount() const override { return static_cast<int>(Outfits.size()); }
    const ISkinData* GetSkinData(int index) const override { return GetOutfit(index).get(); }

    Shared<OutfitData> GetOutfit(int index) const;
    /// In any letter case.
    Shared<OutfitData> GetOutfit(std::string_view id) const;
    std::string GetDefaultOutfitId() const { return Outfits.empty() ? "" : Outfits[0]->ID; }

    std::vector<Shared<OutfitData>> Outfits; ///< Required; one or more, the first the default.
};

enum class SpecialCharacterType { None, FacebookLogin };

} // namespace VORN::Tarnox
