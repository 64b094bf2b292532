/*
 * Keeps the owned characters by id, each with an expiry and a list of outfits that can expire on
 * their own, next to the selected character and outfit. Lookups do not look at the expiry, so a
 * trial counts as owned until `CheckExpired` removes it. Changes end with `NotifyChanges`.
 */
#include "records/crew/CharactersInventoryModel.h"

namespace VORN::Tarnox {

Shared<OwnedCharacterState> CharactersInventoryModel::GetFirstAvailable() const {
    return OwnedCharacters.empty() ? nullptr : OwnedCharacters.begin()->second.Value;
}

Shared<OwnedCharacterState> CharactersInventoryModel::GetCharacter(std::string_view characterId) const {
    return characterId.empty() ? nullptr : OwnedCharacters.ValueOr(characterId).Value;
}

bool CharactersInventoryModel::HasOutfit(const CharacterOutfitIdentifier& identifier) const {
    const auto state = GetCharacter(identifier.Character);
    return state && (identifier.IsDefault() || state->HasOutfit(identifier.Outfit));
}

// True when the character is absent or on trial, or when the named outfit is. An outfit that an
// owned character lacks does not make it true, which is why `OwnsForGood` also asks `HasOutfit`.
bool CharactersInventoryModel::IsTemporaryOwnership(const CharacterOutfitIdentifier& identifier) const {
    const auto character = OwnedCharacters.ValueOr(identifier.Character);
    return !character.Value || !character.IsPermanent() ||
           std::ranges::any_of(character.Value->OwnedOutfits, [&](const OwnedCharacterState::Outfit& outfit) {
               return outfit.Value == identifier.Outfit && !outfit.IsPermanent();
           });
}

int CharactersInventoryModel::NumberOfOwnedCharacter() const {
    return static_cast<int>(
        std::ranges::count_if(OwnedCharacters, [](const auto& entry) { return entry.second.IsPermanent(); }));
}

int CharactersInventoryModel::NumberOfOwnedOutfits() const {
    int count = 0;
    for (const auto& [id, character] : OwnedCharacters) {
        // One is taken off for the first outfit: a permanent character with three permanent
        // outfits adds two. Characters on trial add nothing, whatever their outfits.
        if (character.IsPermanent() && character.Value)
            count += static_cast<int>(std::ranges::count_if(character.Value->OwnedOutfits,
                                                            &OwnedCharacterState::Outfit::IsPermanent)) -
                     1;
    }
    return count;
}

void CharactersInventoryModel::SelectCharacterOutfit(const CharacterOutfitIdentifier& identifier) {
    // Compares with the old selection, so it must run before the assignment. Moving from one trial
    // to another leaves the remembered selection alone.
    if (IsTemporaryOwnership(identifier) && !IsTemporaryOwnership(SelectedCharacter))
        LastPermanentSelectedCharacter = SelectedCharacter;
    SelectedCharacter = identifier;
    NotifyChanges();
}

Shared<OwnedCharacterState> CharactersInventoryModel::AddCharacter(const CharacterOutfitIdentifier& identifier,
                                                                   ExpirationType expirationType,
                                                                   int64_t expirationValue) {
    // Creates an empty entry for an unknown id; its null value then leads to the branch for a new
    // character.
    auto& character = OwnedCharacters[identifier.Character];
    if (character.Value) {
        // For a known character, a timed grant limits the outfit alone and leaves the character's
        // own expiry as it was.
        character.Value->GrantOutfit(ExpirableFactory::From(identifier.Outfit, expirationType, expirationValue));
        if (expirationType == ExpirationType::None)
            character.MakePermanent();
    } else {
        character = ExpirableFactory::From(New<OwnedCharacterState>(), expirationType, expirationValue);
        character.Value->ID = identifier.Character;
        character.Value->AddOutfit(identifier.Outfit);
    }
    // Held separately because a listener may change the map during the notification, after which
    // the reference `character` could dangle.
    const auto state = character.Value;
    NotifyChanges();
    return state;
}

void CharactersInventoryModel::ConsumeCharacterUsage() {
    auto* character = OwnedCharacters.Find(SelectedCharacter.Character);
    if (!character || !character->Value)
        return;
    bool consumed = character->ConsumeRun();
    for (OwnedCharacterState::Outfit& outfit : character->Value->OwnedOutfits) {
        // Only the outfit worn uses up a run; trials of the character's other outfits keep theirs.
        if (outfit.Value == SelectedCharacter.Outfit)
            consumed |= outfit.ConsumeRun();
    }
    if (consumed)
        NotifyChanges();
}

void CharactersInventoryModel::CheckExpired(int64_t clientUnixTime) {
    // Entries without a value must go here too, since the loop below dereferences each remaining
    // one unchecked.
    size_t removed = OwnedCharacters.EraseIf(
        [&](const auto& entry) { return !entry.second.Value || entry.second.IsExpired(clientUnixTime); });
    for (const auto& [id, character] : OwnedCharacters)
        removed += std::erase_if(character.Value->OwnedOutfits, [&](const OwnedCharacterState::Outfit& outfit) {
            return outfit.IsExpired(clientUnixTime);
        });
    if (removed > 0)
        NotifyChanges();
}

VORN_REFLECT(CharactersInventoryModel, ModelBase) {
    FIELD(SelectedCharacter, SerializedAs("selected"));
    FIELD(LastPermanentSelectedCharacter, SerializedAs("lastPermanentSelectedCharacter"));
    FIELD(OwnedCharacters, SerializedAs("owned"));
}

} // namespace VORN::Tarnox
