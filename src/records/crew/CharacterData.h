#pragma once

#include "records/content/KeyReference.h"
#include "records/crew/SkinnableItemData.h"

namespace VORN::Tarnox {

struct OutfitData : ISkinData {
    std::string_view SkinId() const override { return ID; }
    std::string_view SkinProductId() const override { return UnlockProduct; }

    std::string ID; ///< Required; unique within the character, in any letter case. The first outfit is the default.
    std::string ReferenceId;         ///< "character.outfit".
    std::string UnlockProduct;       ///< The product id that buys it; empty for none.
    std::string IconForegroundColor; ///< "#RRGGBB" of its skin button's icon; a wrong or empty text gives the default.
    std::string IconBackgroundColor; ///< "#RRGGBB" behind that icon; a wrong or empty text gives the default.
};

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

struct DefaultCharactersData {
    /// Null for an id that names no character.
    const std::vector<Shared<CharacterData>>& TokenCharacters() const {
        return KeyReference<CharacterData>::GetArray(_cacheKey, TokenCharacterIds);
    }

    /// "character" or "character.outfit"; an unknown character alone throws at start.
    std::vector<std::string> StartingCharacterIDs; ///< "character" or "character.outfit", owned from the first start.
    std::string FacebookLoginCharacterID;          ///< Given for signing in with Facebook; unknown or empty gives none.
    /// The character that the store's first-purchase offers show and sell; unknown or empty shows none.
    std::string FirstIAPCharacterID;
    /// One or more; their token outfits set how many tokens loot still gives. Unknown ones count nothing.
    std::vector<std::string> TokenCharacterIds;

private:
    ReferenceCacheKey _cacheKey;
};

/// The game-data section "characters". Character ids are matched exactly.
struct CharacterDataCollection : std::enable_shared_from_this<CharacterDataCollection> {
    void RegisterReferences();
    const OrderedMap<std::string, Shared<CharacterData>>& GetCharacters() const { return Characters; }
    Shared<CharacterData> GetCharacter(std::string_view characterId) const {
        return characterId.empty() ? nullptr : Characters.ValueOr(characterId);
    }
    Shared<OutfitData> GetOutfit(std::string_view characterId, std::string_view outfitId) const;

    /// For the content injector: the first adds the outfits of a known character to it, the second replaces it.
    void AddCharacters(const std::vector<Shared<CharacterData>>& data);
    static void AddCharacters(const std::vector<Shared<CharacterData>>& data, CharacterDataCollection& collection);

    Shared<DefaultCharactersData> DefaultCharacters = New<DefaultCharactersData>(); ///< What a new profile starts with.
    /// Required; by character id, which is the character's own.
    OrderedMap<std::string, Shared<CharacterData>> Characters; ///< Required; by character id.
};

/// The characters that a hunt or a recurring event goes through.
struct CharacterSetData {
    const std::string& JsonKey() const { return ID; }

    std::string ID;                      ///< Unique among the sets.
    std::vector<std::string> Characters; ///< Character ids, in hunt order.
};

struct CharacterSetSelectionData {
    std::string Set; ///< The key of a `CharacterSetData`.
    int Index = 0;   ///< The filler that takes the first free place, counted round the filler set; any integer.
};

} // namespace VORN::Tarnox
