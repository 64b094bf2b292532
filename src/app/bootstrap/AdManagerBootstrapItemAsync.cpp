#include "app/bootstrap/BootstrapItemAsync.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/vantor/ClientManifest.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/singletons/RoutineHost.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/SettingsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "services/ads/library/AdUserData.h"
#include "services/ads/library/ImpressionData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/AdImpressionDataEvent.h"
#include "services/analytics/events/AdLoadingTimeDataEvent.h"

namespace VORN::Tarnox {

/// Starts the ad library with the player's facts, and has its ads mute the game and reach analytics.
class AdManagerBootstrapItemAsync : public BootstrapItemAsync {
    static constexpr const char* AccountLifetimeUserKey = "accountLifetime";
    static constexpr const char* CoppaAppIdForceFlagKey = "force_coppa_only";

    Task<> RefreshImplementation() override {
        Ads::AdManager& ads = Ads::AdManager::Instance();
        if (ads.IsInitialized())
            co_return;
        const Log log = LogChannels::Engine("AdManager", LogLevel::Error);
        Ads::AdUserData user = DescribePlayer(*AppManagers::Profiles().Current);
        // The host of the routines that must outlive their starters, such as an ad's, exists from here on.
        RoutineHost::Instance();
        user.ForceCOPPAOnlyConfiguration = IsCoppaForced(log);
        ads.Initialize(log, user, false);

        ads.OnAnyAdOpened.Add([] { AppManagers::Profiles().Current->Settings->MuteTemporary(); });
        ads.OnAnyAdClosed.Add([] { AppManagers::Profiles().Current->Settings->RestoreFromTemporaryMute(); });
        ads.OnAdImpressionSuccess.Add([](const Ads::ImpressionData& data) {
            AppManagers::Analytics().LogEvent(AdImpressionDataEvent().Configure(data), true);
        });
        ads.OnRewardedAdLoaded.Add([](int64_t timeMs) {
            AppManagers::Analytics().LogEvent(AdLoadingTimeDataEvent().Configure(timeMs), true);
        });
        co_await AppManagers::Analytics().RequestAdvertisingId(user.ConsentGiven() && !user.IsCoppaUser());
    }

    static Ads::AdUserData DescribePlayer(const ProfileModel& profile) {
        Ads::AdUserData user{.UserId = profile.Identity->ProfileID,
                             .Level = profile.Stats->TotalRuns,
                             .Age = profile.DataConsent->GetAge(),
                             .NumberOfIAPs = profile.Stats->TotalIAPs,
                             .ExplicitConsent = profile.DataConsent->IsConsentGiven(),
                             .UserCreationDate = profile.Identity->CreationDate};
        const double lifetime = (AppCore::Time().ClientTime() - user.UserCreationDate).TotalSeconds();
        user.ClientCustomParameters[AccountLifetimeUserKey] =
            static_cast<int>(std::clamp<double>(lifetime, INT_MIN, INT_MAX));
        return user;
    }

    /// A value that is not understood counts as yes, which is the safe side.
    static bool IsCoppaForced(const Log& log) {
        const auto& metadata = VantorHelperAsync::Instance().Manifest->Metadata;
        const auto entry = metadata.find(CoppaAppIdForceFlagKey);
        if (entry == metadata.end())
            return false;
        const std::optional<bool> isForced = TryParseBool(entry->second);
        if (!isForced)
            log.ErrorFormat("\"{0}\" is neither true nor false: {1}", entry->first, entry->second);
        return isForced.value_or(true);
    }
};

VORN_REFLECT(AdManagerBootstrapItemAsync, BootstrapItemAsync) {}

} // namespace VORN::Tarnox
