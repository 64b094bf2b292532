/*
 * Adds, finds, removes and merges the outfits owned of one character, and maps them to JSON.
 */
#include "records/crew/OwnedCharacterState.h"

namespace VORN::Tarnox {

// Appends without looking for the id, unlike `GrantOutfit`.
void OwnedCharacterState::AddOutfit(std::string outfitId, ExpirationType expirationType, int64_t expirationValue) {
    OwnedOutfits.push_back(ExpirableFactory::From(std::move(outfitId), expirationType, expirationValue));
}

bool OwnedCharacterState::HasOutfit(std::string_view outfitId) const {
    return !outfitId.empty() && std::ranges::find(OwnedOutfits, outfitId, &Outfit::Value) != OwnedOutfits.end();
}

void OwnedCharacterState::RemoveOutfit(std::string_view outfitId) {
    // The id is copied because `outfitId` may view a string inside `OwnedOutfits`, which
    // `erase_if` moves while it is still comparing. Entries with an empty id are dropped along the
    // way.
    std::erase_if(OwnedOutfits, [id = std::string(outfitId)](const Outfit& outfit) {
        return outfit.Value.empty() || outfit.Value == id;
    });
}

// A temporary grant of an outfit already held changes nothing, so it does not extend a trial.
void OwnedCharacterState::GrantOutfit(const Outfit& granted) {
    const auto held = std::ranges::find(OwnedOutfits, granted.Value, &Outfit::Value);
    if (held == OwnedOutfits.end())
        OwnedOutfits.push_back(granted);
    else if (granted.IsPermanent())
        held->MakePermanent();
}

void OwnedCharacterState::Merge(const OwnedCharacterState& otherCharacter) {
    for (const Outfit& outfit : otherCharacter.OwnedOutfits) {
        if (!outfit.Value.empty())
            GrantOutfit(outfit);
    }
}

VORN_REFLECT(OwnedCharacterState) {
    FIELD(ID, SerializedAs("id"));
    FIELD(OwnedOutfits, SerializedAs("ownedOutfits"));
    FIELD(LastSelectedOutfit, SerializedAs("lastOutfit"));
}

} // namespace VORN::Tarnox
