#pragma once

#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/crew/OwnedCharacterState.h"
#include "records/profile/ExpirableValue.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The characters that the player owns or is trying, and the one selected.
class CharactersInventoryModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "characters_inventory.json";

    std::string_view Identifier() const override { return "characters"; }
    std::string_view FileName() const override { return FilePath; }

    Shared<OwnedCharacterState> GetFirstAvailable() const;
    Shared<OwnedCharacterState> GetCharacter(std::string_view characterId) const;
    bool HasOutfit(const CharacterOutfitIdentifier& identifier) const;
    bool OwnsSelectedOutfit() const { return HasOutfit(SelectedCharacter); }
    /// Also true for a character that is not owned at all.
    bool IsTemporaryOwnership(const CharacterOutfitIdentifier& identifier) const;
    bool OwnsForGood(const CharacterOutfitIdentifier& identifier) const {
        return HasOutfit(identifier) && !IsTemporaryOwnership(identifier);
    }
    /// These count what is owned for good; a character's first outfit is not counted as an outfit.
    int NumberOfOwnedCharacter() const;
    int NumberOfOwnedOutfits() const;

    /// Selecting something on trial remembers the permanent selection to return to.
    void SelectCharacterOutfit(const CharacterOutfitIdentifier& identifier);
    /// The expiry goes to the character when it is new, else to the new outfit. A permanent grant ends a trial of both.
    Shared<OwnedCharacterState> AddCharacter(const CharacterOutfitIdentifier& identifier,
                                             ExpirationType expirationType = ExpirationType::None,
                                             int64_t expirationValue = 0);
    /// One run was played with the selected character.
    void ConsumeCharacterUsage();
    void CheckExpired(int64_t clientUnixTime);

    /// An outfit that the game data lacks gives way to the default character.
    CharacterOutfitIdentifier SelectedCharacter;
    CharacterOutfitIdentifier LastPermanentSelectedCharacter; ///< `None` unless a trial is selected.
    /// By character id; one on trial expires.
    OrderedMap<std::string, ExpirableValue<Shared<OwnedCharacterState>>> OwnedCharacters;
};

} // namespace VORN::Tarnox
