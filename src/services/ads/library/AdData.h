#pragma once

// The records that cross the ad library's boundary.

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "platform/MediationSdk.h"

#include <optional>
#include <variant>

namespace VORN::Ads {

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

/// What the game tells the ad system about the player.
struct AdUserData {
    using Parameter = std::variant<std::string, bool, int, float>;
    using Parameters = OrderedMap<std::string, Parameter>;

    static constexpr int MinimumConsentingAge = 13;
    static constexpr int SafeAgeForAdvertisingNonCoppa = 16;
    static constexpr const char* CustomParamKeyConsent = "consentGiven";

    bool ConsentGiven() const { return Age >= MinimumConsentingAge && ExplicitConsent; }
    bool IsCoppaUser() const { return Age < SafeAgeForAdvertisingNonCoppa; }
    bool IsPaying() const { return NumberOfIAPs > 0; }
    int64_t UserCreationDateUnixTimestamp() const { return UserCreationDate.ToUnixSeconds(); }
    /// The game's parameters and the consent.
    Parameters AllCustomParameters() const;
    /// Logs every fault that it finds.
    bool Validate(const Log& logger) const;
    std::string ToString() const;
    static std::string ParameterText(const Parameter& value);

    std::string UserId;
    int Level = 0; ///< Any measure of progress.
    int Age = 0;
    int NumberOfIAPs = 0;
    bool ExplicitConsent = false; ///< As answered; `ConsentGiven` also asks whether the player may answer.
    DateTime UserCreationDate;
    Parameters ClientCustomParameters;
    bool ForceCOPPAOnlyConfiguration = false;
};

struct CustomUserDataProperty {
    std::string Key;
    std::string Value;
};

/// A made-up player for trying a configuration.
struct UserDataSet {
    /// Built once, with a random id.
    const AdUserData& Data();
    AdUserData::Parameters GenerateCustomPropertiesDict() const;
    static std::string RandomUserId();

    std::string Name;
    int Level = 0;
    int Age = 1;
    bool Consent = false;
    int NumberOfIAPs = 0;
    std::vector<CustomUserDataProperty> CustomProperties;

private:
    std::optional<AdUserData> _data;
};

/// The reward that the ad source reports for a watched video.
struct Placement {
    std::string ToString() const { return Format("{0} : {1} : {2}", PlacementName, RewardName, RewardAmount); }

    std::string PlacementName;
    std::string RewardName;
    int RewardAmount = 0;
};

/// One showing of an ad, as its source reports it.
struct ImpressionData : Platform::MediationImpression {
    std::string ToString() const;

    int64_t AdDisplayTimeMS = 0; ///< From the request to play until the impression.
};

/// An ad's own picture or video, and where it leads.
template <class T>
struct VornAdData {
    bool IsValid() const { return Asset || !AssetPath.empty(); }
    void Dispose() { *this = {}; }

    Ref<T> Asset;
    std::string AssetPath;
    std::string StoreURL;
};

} // namespace VORN::Ads
