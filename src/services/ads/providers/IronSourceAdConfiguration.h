/*
 * Holds the mediation's settings and test players, and picks the application key by the player's
 * age.
 */
#pragma once

#include "services/ads/library/AdConfiguration.h"
#include "services/ads/library/UserDataSet.h"

namespace VORN::Ads {

/// The mediation's configuration asset.
class IronSourceAdConfiguration : public AdConfiguration {
public:
    // The threshold itself counts as adult: with 16, an age of 15 is child-directed and 16 is not.
    bool IsChildDirected(int age) const { return age < AdultAppAgeThreshold; }
    const std::string& GetAppId(int age, bool forceChild) const {
        // The flag can only make the choice stricter: a forced player of 30 gets the child key,
        // and an unforced one of 12 gets it too.
        return forceChild || IsChildDirected(age) ? ChildAndroidAppKey : AdultAndroidAppKey;
    }
    std::vector<std::string> AdUnits() const;
    /// Null when there is none.
    UserDataSet* UserDataSetWithName(std::string_view name);

    bool Debug = false;
    bool ValidateOnInitialize = false; ///< Only with `Debug`.
    bool RewardedVideo = true;
    bool Interstitials = true;
    bool Offerwall = false;
    bool Banner = false;
    int RewardedAdRequestTimeout = 20; ///< Seconds, as is the next.
    int InterstitialRequestTimeout = 20;
    int AdultAppAgeThreshold = 16;
    bool ShouldTrackNetworkState = false;
    std::string AdultAndroidAppKey;
    std::string ChildAndroidAppKey;
    std::vector<UserDataSet> UserDataSets;
};

} // namespace VORN::Ads
