#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "foundation/logging/Log.h"
#include "platform/MediationSdk.h"

#include <variant>

namespace VORN::Ads {

/// What the game tells the ad system about the player.
struct AdUserData {
    using Parameter = std::variant<std::string, bool, int, float>;
    using Parameters = OrderedMap<std::string, Parameter>;

    static constexpr int MinimumConsentingAge = 13;
    static constexpr int SafeAgeForAdvertisingNonCoppa = 16;
    static constexpr const char* CustomParamKeyConsent = "consentGiven";

    /// A copy of `other` with other custom parameters; it keeps the consent only where the player may give it.
    static AdUserData CopyOf(const AdUserData& other, Parameters customParams);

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

} // namespace VORN::Ads
