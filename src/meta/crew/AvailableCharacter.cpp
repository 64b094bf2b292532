/*
 * Works out a character's outfit choices from three sources: the catalogue record, the owned
 * state, which may be null, and the products found at `Initialize`.
 */
#include "meta/crew/AvailableCharacter.h"

namespace VORN::Tarnox {

std::string AvailableCharacter::GetLastSelectedOutfitOrDefault() const {
    const std::string last = LastSelectedOutfit();
    return last.empty() ? Data->GetDefaultOutfitId() : last;
}

bool AvailableCharacter::IsOutfitFree(std::string_view outfitId) const {
    const auto product = GetProduct(outfitId);
    return product && product->IsFree();
}

bool AvailableCharacter::HasFreeOutfit() const {
    return std::ranges::any_of(
        Data->Outfits, [&](const auto& outfit) { return !IsOutfitOwned(outfit->ID) && IsOutfitFree(outfit->ID); });
}

bool AvailableCharacter::IsOutfitUnlockableByTokens(std::string_view outfitId) const {
    const auto product = GetProduct(outfitId);
    return product && product->Cost && product->Cost->IsToken();
}

bool AvailableCharacter::IsUnlockableByTokens() const {
    return std::ranges::any_of(Data->Outfits,
                               [&](const auto& outfit) { return IsOutfitUnlockableByTokens(outfit->ID); });
}

Shared<OutfitData> AvailableCharacter::GetNextUnlockableOutfitData() const {
    // The owned count serves as a catalogue index: with 2 outfits owned, the next is index 2, the
    // third one.
    return Data->GetOutfit(State ? static_cast<int>(State->OwnedOutfits.size()) : 0);
}

bool AvailableCharacter::IsOutfitLocked(std::string_view outfitId) const {
    if (IsOutfitOwned(outfitId))
        return false;
    // Outfits without a token price don't queue: owning the character frees them, and the default
    // one is open even before that.
    if (!IsOutfitUnlockableByTokens(outfitId))
        return outfitId != Data->GetDefaultOutfitId() && !IsOwned();
    const auto next = GetNextUnlockableOutfitData();
    // A next outfit that is already owned holds nothing back.
    return next && next->ID != outfitId && !IsOutfitOwned(next->ID);
}

} // namespace VORN::Tarnox
