#pragma once

#include "engine/scene/Object.h"
#include "services/ads/library/ClientCappingConditional.h"
#include "services/ads/library/PlacementConditionalEntry.h"

namespace VORN::Ads {

/// The rules for single placements and for whole kinds of ad.
class ClientCappingConditionalList : public DataAsset {
public:
    enum class AdUnit { RewardedAd, Interstitial };

    /// Asks the placement's rule, then the unit's, until one caps.
    bool IsPlacementCapped(AdUnit adUnit, std::string_view placementName) const;
    Ref<ClientCappingConditional> ConditionalForPlacement(std::string_view placement) const;
    bool ContainsEntryForPlacement(std::string_view placement) const { return ConditionalForPlacement(placement); }
    /// By the rule's full type name.
    bool ContainsEntryForAdUnit(AdUnit unit, std::string_view conditionalTypeName) const;

private:
    VORN_REFLECTED;
    using Rules = std::vector<Ref<ClientCappingConditional>>;

    const Rules& RulesOf(AdUnit unit) const;

    std::vector<PlacementConditionalEntry> _placementConditionals;
    Rules _rewardedAdConditionals;
    Rules _interstitialConditionals;
};

} // namespace VORN::Ads
