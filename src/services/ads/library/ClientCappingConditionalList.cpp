/*
 * Decides whether the game's own rules cap an ad, combining a rule looked up by placement name
 * with the list for the ad unit. Nothing here changes the lists; they are exposed as reflected
 * fields.
 */
#include "services/ads/library/ClientCappingConditionalList.h"

#include "core/Reflect.h"
#include "foundation/settings/Settings.h"
#include "services/ads/library/AdSystemConstants.h"

#include <algorithm>

namespace VORN::Ads {

bool ClientCappingConditionalList::IsPlacementCapped(AdUnit adUnit, std::string_view placementName) const {
    // An empty reference never caps, which covers both a placement without an entry and an
    // unfilled slot in a list.
    const auto caps = [](const Ref<ClientCappingConditional>& rule) { return rule && rule->IsPlacementCapped(); };
    return caps(ConditionalForPlacement(placementName)) || std::ranges::any_of(RulesOf(adUnit), caps);
}

Ref<ClientCappingConditional> ClientCappingConditionalList::ConditionalForPlacement(std::string_view placement) const {
    // With duplicate names the first entry wins. An entry that holds no rule gives the same null
    // as no entry.
    const auto entry = std::ranges::find(_placementConditionals, placement, &PlacementConditionalEntry::PlacementName);
    return entry == _placementConditionals.end() ? nullptr : entry->Conditional;
}

bool ClientCappingConditionalList::ContainsEntryForAdUnit(AdUnit unit, std::string_view conditionalTypeName) const {
    return std::ranges::any_of(RulesOf(unit), [&](const Ref<ClientCappingConditional>& rule) {
        // Compares the rule's own type name exactly, so a rule of a derived type does not match
        // its base's name.
        return rule && rule->Reflected().ValueType->FullName == conditionalTypeName;
    });
}

const ClientCappingConditionalList::Rules& ClientCappingConditionalList::RulesOf(AdUnit unit) const {
    // Any unit other than `Interstitial` gets the rewarded rules, and so would a newly added one.
    return unit == AdUnit::Interstitial ? _interstitialConditionals : _rewardedAdConditionals;
}

VORN_REFLECT(ClientCappingConditionalList, DataAsset) {
    FIELDS(_placementConditionals, _rewardedAdConditionals, _interstitialConditionals);
}

} // namespace VORN::Ads
