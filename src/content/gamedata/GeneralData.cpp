#include "content/gamedata/GeneralData.h"

#include "core/Text.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/content/TypedKeyReferences.h"
#include "json/schema/JsonSchemaAttributes.h"

#include <algorithm>

namespace VORN::Tarnox {

Shared<TimeSlotData> PickupDecorationEntry::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

int GeneralData::GetRegionTier(std::string_view region) const {
    const std::string code = ToLower(region);
    const auto tier =
        std::ranges::find_if(RegionTiers, [&](const auto& codes) { return std::ranges::count(codes, code) > 0; });
    return code.empty() || tier == RegionTiers.end() ? -1 : static_cast<int>(tier - RegionTiers.begin()) + 1;
}

std::string GeneralData::GetMusicName(std::string_view key) const {
    const auto music = std::ranges::find(AvailableMusic, key, &MusicEntry::Key);
    return music == AvailableMusic.end() ? std::string() : music->Name;
}

VORN_REFLECT(PickupDecorationEntry) {
    FIELD(PickupId, SerializedAs("pickupId"));
    FIELD(TimeSlotId, SerializedAs("timeSlot"), TypedKeyReference<TimeSlotData>());
    FIELD(ActivationChance, SerializedAs("activationChance"));
}

VORN_REFLECT(MusicEntry) {
    FIELD(Key, SerializedAs("key"));
    FIELD(Name, SerializedAs("name"));
    FIELD(Active, SerializedAs("active"));
}

VORN_REFLECT(GeneralData) {
    type.Attribute(ValidatableDataAttribute());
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
