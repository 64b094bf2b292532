/*
 * Describes the current player to the ad manager, then connects the manager's events to the mute
 * setting and to analytics. The description reads the current profile and the manifest's metadata,
 * so both must be there before this step runs. The handlers are static and reach the profile and
 * analytics through AppManagers, so they need no live item. The step ends when the request for the
 * advertising id does.
 */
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
        // This also keeps the handlers below from being added a second time, which would report
        // each impression twice.
        if (ads.IsInitialized())
            co_return;
        Ads::AdUserData user = DescribePlayer(*AppManagers::Profiles().Current);
        RoutineHost::Instance();
        const Log log = LogChannels::Engine("AdManager", LogLevel::Error);
        // This must be set before `user` goes to Initialize and before IsCoppaUser is asked below.
        user.ForceCOPPAOnlyConfiguration = IsCoppaForced(log);
        ads.Initialize(log, user, false);

        // The library keeps these for the whole process, so they hold what they need rather than the item.
        ads.OnAnyAdOpened.Add(&OnAnyAdOpened);
        ads.OnAnyAdClosed.Add(&OnAnyAdClosed);
        // The capture copies the shared pointer, so the event object lives as long as the handler
        // does.
        ads.OnAdImpressionSuccess.Add(
            [event = _adImpressionEvent](const Ads::ImpressionData& data) { OnImpressionData(*event, data); });
        ads.OnRewardedAdLoaded.Add(
            [event = _adLoadingTimeEvent](int64_t timeMs) { OnRewardedAdLoaded(*event, timeMs); });
        // The argument is true only for a player who gave consent and is not a COPPA user.
        co_await AppManagers::Analytics().RequestAdvertisingId(user.ConsentGiven() && !user.IsCoppaUser());
    }

    // The profile is looked up at each call, so the mute goes to the one that is current when the
    // ad opens, not the one at start-up.
    static void OnAnyAdOpened() { AppManagers::Profiles().Current->Settings->MuteTemporary(); }
    static void OnAnyAdClosed() { AppManagers::Profiles().Current->Settings->RestoreFromTemporaryMute(); }
    // One event object serves all impressions: it is configured anew and logged in the same
    // statement.
    static void OnImpressionData(AdImpressionDataEvent& event, const Ads::ImpressionData& data) {
        AppManagers::Analytics().LogEvent(event.Configure(data), true);
    }
    static void OnRewardedAdLoaded(AdLoadingTimeDataEvent& event, int64_t timeMs) {
        AppManagers::Analytics().LogEvent(event.Configure(timeMs), true);
    }

    // The level given to the ad library is the player's total number of runs.
    static Ads::AdUserData DescribePlayer(const ProfileModel& profile) {
        Ads::AdUserData user{.UserId = profile.Identity->ProfileID,
                             .Level = profile.Stats->TotalRuns,
                             .Age = profile.DataConsent->GetAge(),
                             .NumberOfIAPs = profile.Stats->TotalIAPs,
                             .ExplicitConsent = profile.DataConsent->IsConsentGiven(),
                             .UserCreationDate = profile.Identity->CreationDate};
        // Seconds from the profile's creation to the client's clock; a clock set earlier than the
        // creation date makes this negative.
        const double lifetime = (AppCore::Time().ClientTime() - user.UserCreationDate).TotalSeconds();
        // Converting a double beyond the range of int is undefined, so it is clamped first:
        // 3,000,000,000 becomes 2,147,483,647.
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
        // A missing entry has already given false. Text that does not parse leaves this empty,
        // which is logged and then gives true.
        const std::optional<bool> isForced = TryParseBool(entry->second);
        if (!isForced)
            log.ErrorFormat("\"{0}\" is neither true nor false: {1}", entry->first, entry->second);
        return isForced.value_or(true);
    }

    const Shared<AdImpressionDataEvent> _adImpressionEvent = New<AdImpressionDataEvent>();    ///< Reused by every ad.
    const Shared<AdLoadingTimeDataEvent> _adLoadingTimeEvent = New<AdLoadingTimeDataEvent>(); ///< Reused by every ad.
};

VORN_REFLECT(AdManagerBootstrapItemAsync, BootstrapItemAsync) {}

} // namespace VORN::Tarnox
