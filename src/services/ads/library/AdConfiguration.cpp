/*
 * Picks the ad configuration asset by one setting, whether the provider is simulated, and
 * registers both types for reflection.
 */
#include "services/ads/library/AdConfiguration.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "foundation/settings/Settings.h"
#include "services/ads/library/AdSystemConstants.h"
#include "services/ads/library/ClientCappingConditionalList.h"

namespace VORN::Ads {

bool AdSettings::IsSimulated() {
    return Settings::Fetch<AdSettings>()->UseSimulatedProvider;
}

Ref<AdConfiguration> AdConfiguration::ActiveConfiguration() {
    // The choice is made afresh on each call, and TryLoad is used since callers are promised null
    // for a missing asset.
    return Assets::TryLoad<AdConfiguration>(AdSettings::IsSimulated() ? "EditorAdConfiguration"
                                                                      : AdSystemConstants::AdConfigurationName);
}

VORN_REFLECT(AdSettings) {
    type.Attribute(SettingsAttribute("vorn.ads"));
    FIELD(UseSimulatedProvider);
}

VORN_REFLECT(AdConfiguration, DataAsset) {
    FIELDS(ClientCappingConditionalList, MaxAdRequestRetries);
}

} // namespace VORN::Ads
