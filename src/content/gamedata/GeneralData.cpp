/*
 * Answers lookups of region tiers and music names in the general settings, and binds each setting
 * to its JSON key. Both lookups scan lists that came from the data, and answer a miss with a value
 * instead of throwing.
 */
#include "content/gamedata/GeneralData.h"

#include "content/gamedata/MusicEntry.h"
#include "core/Text.h"
#include "records/content/TypedKeyReferences.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

#include <algorithm>

namespace VORN::Tarnox {

int GeneralData::GetRegionTier(std::string_view region) const {
    // Only the argument is lowered, so a code that the data spells in upper case is not matched.
    const std::string code = ToLower(region);
    const auto tier =
        std::ranges::find_if(RegionTiers, [&](const auto& codes) { return std::ranges::count(codes, code) > 0; });
    // An empty region has no tier, even if a list holds an empty code. With the tiers {"us"} and
    // {"de", "fr"}, "FR" is found at index 1 and gives 2.
    return code.empty() || tier == RegionTiers.end() ? -1 : static_cast<int>(tier - RegionTiers.begin()) + 1;
}

std::string GeneralData::GetMusicName(std::string_view key) const {
    // The first entry with the key wins, and `Active` is not looked at, so an inactive entry still
    // gives its name.
    const auto music = std::ranges::find(AvailableMusic, key, &MusicEntry::Key);
    return music == AvailableMusic.end() ? std::string() : music->Name;
}

VORN_REFLECT(GeneralData) {
    type.Attribute(ValidatableDataAttribute());
    // This field and the next are the two that carry the required mark.
    FIELD(GlobalFallbackRewards, SerializedAs("globalFallbackRewards"), RequiredAttribute());
    FIELD(NewProfileRewards, SerializedAs("newProfileRewards"), RequiredAttribute());
    FIELD(EndRunGroup, SerializedAs("endRunGroup"));
    FIELD(TrackScreenShownEvent, SerializedAs("trackScreenShownEvent"));
    FIELD(DailyVideoPopupTimerThreshold, SerializedAs("dailyVideoPopupTimerThreshold"));
    FIELD(InterstitialGracePeriod, SerializedAs("interstitialGracePeriod"));
    FIELD(InterstitialGracePeriodInMinutes, SerializedAs("interstitialGracePeriodInMinutes"));
    FIELD(ForceTutorialHoverboardInteraction, SerializedAs("forceTutorialHoverboardInteraction"));
    FIELD(EnableNotEnoughKeysAds, SerializedAs("enableNotEnoughKeysAds"));
    FIELD(PickupDecorations, SerializedAs("pickupDecorations"));
    FIELD(AvailableMusic, SerializedAs("availableMusic"));
    FIELD(AvailableMusicRelease, SerializedAs("availableMusicRelease"));
    FIELD(TrackAssetLoadingEvents, SerializedAs("trackAssetLoadingEvents"));
    FIELD(RegionTiers, SerializedAs("regionTiers"));
    FIELD(HoursUntilSessionReset, SerializedAs("hoursUntilSessionReset"));
    FIELD(DataProtectionIOSSupport, SerializedAs("dataProtectionIOSSupport"));
    FIELD(DataProtectionAndroidSupport, SerializedAs("dataProtectionAndroidSupport"));
    FIELD(DataFetchIOSSupport, SerializedAs("dataFetchIOSSupport"));
    FIELD(DataFetchAndroidSupport, SerializedAs("dataFetchAndroidSupport"));
}

} // namespace VORN::Tarnox
