#pragma once

#include "meta/crew/ISkinnableItem.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/crew/OutfitData.h"
#include "records/crew/OwnedCharacterState.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

class AvailableCharacter final : public ISkinnableItem {
public:
    const SkinnableItemData& ItemData() const override { return *Data; }
    bool IsOwned() const override { return State && !State->OwnedOutfits.empty(); }
    bool IsSkinOwned(std::string_view skinId) const override { return IsOutfitOwned(skinId); }

    std::string LastSelectedOutfit() const { return State ? State->LastSelectedOutfit : ""; }
    std::string GetLastSelectedOutfitOrDefault() const;
    bool IsOutfitOwned(std::string_view outfitId) const { return State && State->HasOutfit(outfitId); }
    bool IsOutfitAvailable(std::string_view skinId) const { return Data->GetOutfit(skinId) != nullptr; }
    bool IsOutfitFree(std::string_view outfitId) const;
    /// One that is not yet owned.
    bool HasFreeOutfit() const;
    bool IsOutfitUnlockableByTokens(std::string_view outfitId) const;
    bool IsUnlockableByTokens() const;
    /// Token outfits unlock in catalogue order. Null once all are owned.
    Shared<OutfitData> GetNextUnlockableOutfitData() const;
    /// Something else must be unlocked first.
    bool IsOutfitLocked(std::string_view outfitId) const;

    Shared<CharacterData> Data;
    /// The inventory's own while owned; else null, or an empty one, not in the inventory, that only remembers the
    /// outfit last selected.
    Shared<OwnedCharacterState> State;
};

} // namespace VORN::Tarnox
