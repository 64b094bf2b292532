#include "services/ads/library/AdConfiguration.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsAttribute.h"
#include "services/ads/library/AdData.h"

#include <algorithm>

namespace VORN::Ads {

bool ClientCappingConditionalList::IsPlacementCapped(AdUnit adUnit, std::string_view placementName) const {
    const auto caps = [](const Ref<ClientCappingConditional>& rule) { return rule && rule->IsPlacementCapped(); };
    return caps(ConditionalForPlacement(placementName)) || std::ranges::any_of(RulesOf(adUnit), caps);
}

Ref<ClientCappingConditional> ClientCappingConditionalList::ConditionalForPlacement(std::string_view placement) const {
    const auto entry = std::ranges::find(_placementConditionals, placement, &PlacementConditionalEntry::PlacementName);
    return entry == _placementConditionals.end() ? nullptr : entry->Conditional;
}

bool ClientCappingConditionalList::ContainsEntryForAdUnit(AdUnit unit, std::string_view conditionalTypeName) const {
    return std::ranges::any_of(RulesOf(unit), [&](const Ref<ClientCappingConditional>& rule) {
        return rule && rule->Reflected().ValueType->FullName == conditionalTypeName;
    });
}

const ClientCappingConditionalList::Rules& ClientCappingConditionalList::RulesOf(AdUnit unit) const {
    return unit == AdUnit::Interstitial ? _interstitialConditionals : _rewardedAdConditionals;
}

bool AdSettings::IsSimulated() {
    return Settings::Fetch<AdSettings>()->UseSimulatedProvider;
}

Ref<AdConfiguration> AdConfiguration::ActiveConfiguration() {
    return Assets::TryLoad<AdConfiguration>(AdSettings::IsSimulated() ? "EditorAdConfiguration"
                                                                      : AdSystemConstants::AdConfigurationName);
}

Ref<AdAdapterList> AdAdapterList::Instance() {
    return Assets::Load<AdAdapterList>(AdSystemConstants::AdAdapterListName);
}

AdAdapter AdAdapterList::AdapterWithId(std::string_view id) const {
    const auto adapter = std::ranges::find(Adapters, id, &AdAdapter::Id);
    return adapter == Adapters.end() ? AdAdapter() : *adapter;
}

int AdAdapterList::IndexOf(const AdAdapter& adapter) const {
    return static_cast<int>(std::ranges::find(Adapters, adapter) - Adapters.begin());
}

const AdAdapter& AdAdapterList::At(int index) const {
    if (index < 0 || index >= std::ssize(Adapters))
        throw ArgumentException(Format("Invalid cast from index {0} to AdAdapter", index));
    return Adapters[index];
}

VORN_REFLECT(ClientCappingConditional, DataAsset) {}

VORN_REFLECT(PlacementConditionalEntry) {
    FIELDS(PlacementName, Conditional);
}

VORN_REFLECT(ClientCappingConditionalList, DataAsset) {
    FIELDS(_placementConditionals, _rewardedAdConditionals, _interstitialConditionals);
}

VORN_REFLECT(AdSettings) {
    type.Attribute(SettingsAttribute("vorn.ads"));
    FIELD(UseSimulatedProvider);
}

VORN_REFLECT(AdConfiguration, DataAsset) {
    FIELDS(ClientCappingConditionalList, MaxAdRequestRetries);
}

VORN_REFLECT(AdAdapter) {
    FIELD(Id);
}

VORN_REFLECT(AdAdapterList, DataAsset) {
    FIELD(Adapters);
}

} // namespace VORN::Ads
