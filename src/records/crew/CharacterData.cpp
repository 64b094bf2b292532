/*
 * Builds characters from bare ids, finds their outfits and ties the outfit list to its JSON name.
 * The order of the outfits matters, because the first one serves as the default.
 */
#include "records/crew/CharacterData.h"

#include "core/Lists.h"
#include "core/Text.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"
#include "json/schema/ArrayMinItemsAttribute.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

struct ProductData;

Shared<CharacterData> CharacterData::CreateCharacterDataFromID(const std::string& characterId,
                                                               std::vector<std::string> outfitIds, int priority) {
    // Removing each "default" before putting one in front leaves exactly one, in first place. For
    // "brisk" with "gold" and "default", the list becomes "default", "gold".
    std::erase(outfitIds, DefaultSkinId);
    outfitIds.emplace(outfitIds.begin(), DefaultSkinId);

    const auto character = New<CharacterData>();
    character->ID = characterId;
    character->Priority = priority;
    for (const std::string& id : outfitIds) {
        OutfitData& outfit = *character->Outfits.emplace_back(New<OutfitData>());
        outfit.ID = id;
        outfit.ReferenceId = CharacterOutfitIdentifier::BuildString(characterId, id);
        // The default outfit is bought with the character's own product, others with a joined id:
        // "brisk" for the default, "brisk_gold" for "gold".
        outfit.UnlockProduct = id == DefaultSkinId ? characterId : characterId + "_" + id;
        outfit.IconForegroundColor = outfit.IconBackgroundColor = "#FFFFFFFF";
    }
    return character;
}

Shared<OutfitData> CharacterData::GetOutfit(int index) const {
    return EntryAt(Outfits, index);
}

Shared<OutfitData> CharacterData::GetOutfit(std::string_view id) const {
    // An empty id matches no outfit, not even the default one.
    return FindFirst(Outfits, [&](const OutfitData& outfit) { return !id.empty() && EqualsIgnoreCase(outfit.ID, id); });
}

VORN_ENUM(SpecialCharacterType, None, FacebookLogin);

VORN_REFLECT(CharacterData, SkinnableItemData) {
    FIELD(Outfits, SerializedAs("outfits"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

} // namespace VORN::Tarnox
