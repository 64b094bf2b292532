#pragma once

#include "records/crew/ItemIdentifiers.h"
#include "records/profile/ExpirableValue.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The outfits owned of one character. Outfit ids are matched exactly.
struct OwnedCharacterState {
    void AddOutfit(std::string outfitId, ExpirationType expirationType = ExpirationType::None,
                   int64_t expirationValue = 0);
    bool HasOutfit(std::string_view outfitId) const;
    void RemoveOutfit(std::string_view outfitId);
    /// Adds the outfits that this lacks; one that either side owns for good is owned for good.
    void Merge(const OwnedCharacterState& otherCharacter);

    std::string ID;                                        ///< The character's id.
    std::vector<ExpirableValue<std::string>> OwnedOutfits; ///< Outfit ids; one on trial expires.
    std::string LastSelectedOutfit;                        ///< The outfit last worn; empty for none.
};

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

struct OwnedCharacterStateV1 {
    std::string ID;
    std::vector<std::string> OwnedOutfits;
    std::string LastSelectedOutfit;
};

class CharactersInventoryModelV1 : public ModelBase {
public:
    std::string_view Identifier() const override { return "characters"; }
    std::string_view FileName() const override { return {}; }

    CharacterOutfitIdentifier SelectedCharacter;
    std::vector<Shared<OwnedCharacterStateV1>> OwnedCharacters;
};

class CharactersInventoryModelV2 : public ModelBase {
public:
    std::string_view Identifier() const override { return "characters"; }
    std::string_view FileName() const override { return {}; }

    CharacterOutfitIdentifier SelectedCharacter;
    OrderedMap<std::string, Shared<OwnedCharacterStateV1>> OwnedCharacters;
};

} // namespace VORN::Tarnox
