#include "records/crew/CharacterData.h"

#include "core/EngineLog.h"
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

namespace {

void LogAdded(const std::string& id, bool wasKnown) {
    EngineLog::Info(
        (wasKnown ? " [Add new content] Added new upgrade to Character " : " [Add new content] Added new Character ") +
        id);
}

} // namespace

Shared<CharacterData> CharacterData::CreateCharacterDataFromID(const std::string& characterId,
                                                               std::vector<std::string> outfitIds, int priority) {
    std::erase(outfitIds, DefaultSkinId);
    outfitIds.emplace(outfitIds.begin(), DefaultSkinId);

    const auto character = New<CharacterData>();
    character->ID = characterId;
    character->Priority = priority;
    for (const std::string& id : outfitIds) {
        OutfitData& outfit = *character->Outfits.emplace_back(New<OutfitData>());
        outfit.ID = id;
        outfit.ReferenceId = CharacterOutfitIdentifier::BuildString(characterId, id);
        outfit.UnlockProduct = id == DefaultSkinId ? characterId : characterId + "_" + id;
        outfit.IconForegroundColor = outfit.IconBackgroundColor = "#FFFFFFFF";
    }
    return character;
}

Shared<OutfitData> CharacterData::GetOutfit(int index) const {
    return EntryAt(Outfits, index);
}

Shared<OutfitData> CharacterData::GetOutfit(std::string_view id) const {
    return FindFirst(Outfits, [&](const OutfitData& outfit) { return !id.empty() && EqualsIgnoreCase(outfit.ID, id); });
}

void CharacterDataCollection::RegisterReferences() {
    TypedKeyReferences::CreateEntry<CharacterData>().Register(
        [self = shared_from_this()]() -> auto& { return self->Characters; });
}

Shared<OutfitData> CharacterDataCollection::GetOutfit(std::string_view characterId, std::string_view outfitId) const {
    const auto character = GetCharacter(characterId);
    return character ? character->GetOutfit(outfitId) : nullptr;
}

void CharacterDataCollection::AddCharacters(const std::vector<Shared<CharacterData>>& data) {
    for (const auto& character : data) {
        const auto [entry, isNew] = Characters.try_emplace(character->ID, character);
        if (!isNew)
            std::ranges::copy(std::vector(character->Outfits), std::back_inserter(entry->second->Outfits));
        if (isNew || !character->Outfits.empty())
            LogAdded(character->ID, !isNew);
    }
}

void CharacterDataCollection::AddCharacters(const std::vector<Shared<CharacterData>>& data,
                                            CharacterDataCollection& collection) {
    for (const auto& character : data)
        LogAdded(character->ID, std::exchange(collection.Characters[character->ID], character) != nullptr);
    KeyReference<CharacterData>::ClearReferences();
}

VORN_ENUM(SpecialCharacterType, None, FacebookLogin);

VORN_REFLECT(OutfitData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(ReferenceId, SerializedAs("referenceId"));
    FIELD(UnlockProduct, SerializedAs("unlockProduct"), TypedKeyReference<ProductData>());
    FIELD(IconForegroundColor, SerializedAs("iconForeground"));
    FIELD(IconBackgroundColor, SerializedAs("iconBackground"));
}

VORN_REFLECT(CharacterData, SkinnableItemData) {
    FIELD(Outfits, SerializedAs("outfits"), RequiredAttribute(), ArrayMinItemsAttribute(1));
}

VORN_REFLECT(DefaultCharactersData) {
    FIELD(StartingCharacterIDs, SerializedAs("startingCharacters"));
    FIELD(FacebookLoginCharacterID, SerializedAs("facebookLoginCharacter"));
    FIELD(FirstIAPCharacterID, SerializedAs("firstIAPCharacter"));
    FIELD(TokenCharacterIds, SerializedAs("tokenCharacters"), RequiredAttribute(), ArrayMinItemsAttribute(1),
          TypedKeyReference<CharacterData>());
}

VORN_REFLECT(CharacterDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(DefaultCharacters, SerializedAs("defaultCharacters"));
    FIELD(Characters, SerializedAs("characters"), RequiredAttribute());
}

VORN_REFLECT(CharacterSetData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(Characters, SerializedAs("characters"));
}

VORN_REFLECT(CharacterSetSelectionData) {
    FIELD(Set, SerializedAs("set"), RequiredAttribute(), TypedKeyReference<CharacterSetData>());
    FIELD(Index, SerializedAs("fillerIndex"));
}

} // namespace VORN::Tarnox
