/*
 * Holds the characters by id, offers them to typed key references and takes in added ones. One
 * `AddCharacters` merges outfits into known characters, while the static one replaces whole
 * characters and then clears the cached references.
 */
#include "records/crew/CharacterDataCollection.h"

#include "core/EngineLog.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {
namespace {

void LogAdded(const std::string& id, bool wasKnown) {
    EngineLog::Info(
        (wasKnown ? " [Add new content] Added new upgrade to Character " : " [Add new content] Added new Character ") +
        id);
}
} // namespace

void CharacterDataCollection::RegisterReferences() {
    // The collection must already be held by a shared pointer, or `shared_from_this` throws. The
    // lambda keeps it alive and reads the map at each call, so later additions are seen.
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
        // The list is copied first because both pointers may name the same character, and
        // appending to a vector while reading it would invalidate the iterators. New outfits go to
        // the end, so the default stays first.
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

VORN_REFLECT(CharacterDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(DefaultCharacters, SerializedAs("defaultCharacters"));
    FIELD(Characters, SerializedAs("characters"), RequiredAttribute());
}

} // namespace VORN::Tarnox
