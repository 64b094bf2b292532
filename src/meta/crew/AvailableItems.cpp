/*
 * Implements the skin lookups that characters and boards share, and the ownership and unlocking
 * rules of each. `Initialize` must run first, since prices come from the product map it fills;
 * before that no outfit counts as free or unlockable by tokens. The other answers join the
 * catalogue record with the owned state, which may be null.
 */
#include "meta/crew/AvailableItems.h"

#include "core/Text.h"

namespace VORN::Tarnox {

std::string ISkinnableItem::GetSkinId(int index) const {
    const ISkinData* skin = ItemData().GetSkinData(index);
    return std::string(skin ? skin->SkinId() : "");
}

void ISkinnableItem::Initialize(const ProductDataCollection& productCollection) {
    for (int index = 0; index < SkinCount(); ++index) {
        const ISkinData& skin = *ItemData().GetSkinData(index);
        // A skin without a product still gets an entry, holding null, so `GetSkinProducts` can
        // report it.
        _products[skin.SkinId()] = productCollection.GetProduct(skin.SkinProductId());
    }
}

std::vector<Shared<ProductData>> ISkinnableItem::GetSkinProducts() const {
    std::vector<Shared<ProductData>> products;
    for (const auto& [skinId, product] : _products)
        products.push_back(product);
    return products;
}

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

// A product may have no cost at all, hence the second check before its kind is read.
bool AvailableCharacter::IsOutfitUnlockableByTokens(std::string_view outfitId) const {
    const auto product = GetProduct(outfitId);
    return product && product->Cost && product->Cost->IsToken();
}

bool AvailableCharacter::IsUnlockableByTokens() const {
    return std::ranges::any_of(Data->Outfits,
                               [&](const auto& outfit) { return IsOutfitUnlockableByTokens(outfit->ID); });
}

Shared<OutfitData> AvailableCharacter::GetNextUnlockableOutfitData() const {
    // Counts rather than looks for gaps: with 1 outfit owned it gives index 1, the second in the
    // catalogue.
    return Data->GetOutfit(State ? static_cast<int>(State->OwnedOutfits.size()) : 0);
}

bool AvailableCharacter::IsOutfitLocked(std::string_view outfitId) const {
    if (IsOutfitOwned(outfitId))
        return false;
    if (!IsOutfitUnlockableByTokens(outfitId))
        return outfitId != Data->GetDefaultOutfitId() && !IsOwned();
    // With outfits A, B and C priced in tokens and A owned, B is next: B is open and C is locked
    // until B is owned.
    const auto next = GetNextUnlockableOutfitData();
    return next && next->ID != outfitId && !IsOutfitOwned(next->ID);
}

bool AvailableBoard::HasUpgrade(std::string_view upgradeId) const {
    // "default" stands for the board itself, so it passes without being among the catalogue's
    // upgrades.
    return EqualsIgnoreCase(upgradeId, DefaultSkinId) || Data->GetUpgrade(upgradeId);
}

std::vector<HoverboardPower> AvailableBoard::GetSelectedPowers() const {
    std::vector<HoverboardPower> powers;
    const auto add = [&](const Shared<BoardVariationData>& variation) {
        if (variation)
            powers.push_back({variation->PowerType, variation->CustomPowerEffectId});
    };
    add(Data->DefaultVariation);
    for (const auto& upgrade : Data->Upgrades) {
        if (IsUpgradeOn(upgrade->ID))
            add(upgrade->Variation);
    }
    return powers;
}

} // namespace VORN::Tarnox
