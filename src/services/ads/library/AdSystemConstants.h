#pragma once

namespace VORN::Ads {

/// The names and values that the ad library and its records agree on.
namespace AdSystemConstants {
constexpr const char* AdConfigurationName = "AdConfiguration";
constexpr const char* AdAdapterListName = "AdAdapterList";
constexpr const char* DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";

/// The values of `ImpressionData::AdUnit`.
namespace AdUnitTypes {
constexpr const char* RewardedVideo = "rewarded_video";
constexpr const char* Interstitial = "interstitial";
} // namespace AdUnitTypes
} // namespace AdSystemConstants

} // namespace VORN::Ads
