/*
 * Narrows the general `AdConfiguration` to the type a concrete provider works with, then hands
 * control to that provider's `InitializeInternal`. The user data is checked before anything is
 * stored, so a refused call leaves the earlier state untouched.
 */
#pragma once

#include "services/ads/library/AdConfiguration.h"
#include "services/ads/library/AdRequest.h"
#include "services/ads/library/AdRequestManager.h"
#include "services/ads/library/AdResponse.h"
#include "services/ads/library/AdUserData.h"
#include "services/ads/library/BaseAdManagerProvider.h"

namespace VORN::Ads {

/// A provider whose configuration is a `T`.
template <std::derived_from<AdConfiguration> T>
class AdManagerProvider : public BaseAdManagerProvider {
public:
    using BaseAdManagerProvider::BaseAdManagerProvider;

    void Initialize(AdConfiguration& configuration, const AdUserData& user, bool disableAutoAdLoading) final {
        if (!user.Validate(_logger))
            return _logger.Error("Invalid AdUserData given. Check logs for more details.");
        // Stored ahead of `InitializeInternal`, which can therefore already read `UserData`.
        UserData = user;
        // A configuration left by an earlier call does not stop this one; initialization runs
        // again in full.
        if (_configuration)
            _logger.Info("Reinitializing mobile ad provider");
        _configuration = dynamic_cast<T*>(&configuration);
        InitializeInternal(user, disableAutoAdLoading);
    }

protected:
    virtual void InitializeInternal(const AdUserData& user, bool disableAutoAdLoading) = 0;

    Ref<T> _configuration;
};

} // namespace VORN::Ads
