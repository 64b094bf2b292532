#pragma once

#include "records/profile/ExpirableValue.h"

namespace VORN::Tarnox {

/// The outfits owned of one character. Outfit ids are matched exactly.
struct OwnedCharacterState {
    using Outfit = ExpirableValue<std::string>;

    void AddOutfit(std::string outfitId, ExpirationType expirationType = ExpirationType::None,
                   int64_t expirationValue = 0);
    bool HasOutfit(std::string_view outfitId) const;
    void RemoveOutfit(std::string_view outfitId);
    /// Adds an outfit not held; one held becomes permanent when the grant is.
    void GrantOutfit(const Outfit& granted);
    /// Adds the outfits that this lacks; one that either side owns for good is owned for good.
    void Merge(const OwnedCharacterState& otherCharacter);

    std::string ID;                                        ///< The character's id.
    std::vector<ExpirableValue<std::string>> OwnedOutfits; ///< Outfit ids; one on trial expires.
    std::string LastSelectedOutfit;                        ///< The outfit last worn; empty for none.
};

} // namespace VORN::Tarnox
