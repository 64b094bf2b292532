// The steps that bring the profile from the disk and the cloud to the game, in the order in which they must run.

#include "app/bootstrap/BootstrapAsync.h"
#include "app/bootstrap/BootstrapItemAsync.h"
#include "content/device/AppLanguage.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "core/Reflect.h"
#include "foundation/pooling/PoolManager.h"
#include "meta/economy/DataProcessor.h"
#include "platform/Preferences.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/menus/UISeenModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"
#include "runner/analytics/AnalyticsEventController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/SaveGameTransferEvent.h"

namespace VORN::Tarnox {

// Hands back the profile manager's own task, so this step ends when LoadProfile does. The
// synchronization item doesn't rely on that: it polls the manager's prepared flags itself.
class PlayerProfileBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override { return AppManagers::Profiles().LoadProfile(); }
};

/// Waits for both sources of the profile and for the game data.
class SynchronizationBootstrapItemAsync : public BootstrapItemAsync {
    static constexpr int PoolBudgetWhileLoadingMS = 50;

    Task<> RefreshImplementation() override {
        const ProfileManager& profiles = AppManagers::Profiles();
        const VantorHelperAsync& content = VantorHelperAsync::Instance();
        // One predicate tests both flags, so the wait ends only when the local and the remote
        // profile are prepared at the same moment.
        co_await WaitUntil([&] { return profiles.IsLocalPrepared() && profiles.IsRemotePrepared(); });
        co_await WaitUntil([&] { return content.DataReady(); });
        // The experiment and its variant are read after the wait for the content, not before it.
        AppManagers::Analytics().SetExperimentProperties(content.Experiment.Experiment, content.Experiment.Variant);
        // The larger budget is set before balancing is switched on. It stands until the main
        // scene's last step lowers it to 10 ms for play.
        PoolManager::BalancingBudgetMS = PoolBudgetWhileLoadingMS;
        PoolManager::SetBalancingEnabled(true);
    }
};

/// Starts the managers, installs the game data and makes the profile active. All on the main thread, since the
/// managers are ticked meanwhile.
class FinishProfileBootstrapItemAsync : public BootstrapItemAsync {
    static constexpr const char* FreshInstallKey = "freshInstall";
    static constexpr const char* DateOfInstallKey = "dateOfInstall";

    Task<> RefreshImplementation() override {
        AppManagers::Instance().Initialize();
        _analyticsEventController->Initialize();
        if (co_await FinishProfile())
            RecordInstall();
    }

    // The order matters: game data first, then migration, the identity's fields, activation, the
    // merge with the remote profile, the economy data, and last the patches and clean-ups on the
    // result.
    Task<Shared<ProfileModel>> FinishProfile() {
        VantorHelperAsync::Instance().DeserializedAndApplyFirstTimeData();
        ProfileManager& profiles = AppManagers::Profiles();
        // Taken once, before the first wait, so that both clean-ups at the end measure against the
        // same moment however long the migration and the merge take.
        const DateTime now = AppCore::Time().ClientTime();
        const Shared<ProfileModel> profile = co_await profiles.ApplyMigration();

        IdentityModel& identity = *profile->Identity;
        // With 1.2 stored and 1.3 running, the exchange writes 1.3 as the current version and
        // moves 1.2 to the previous one. The next start of 1.3 skips this, so 1.2 isn't
        // overwritten by 1.3.
        if (identity.GameVersion != AppCore::Version())
            identity.PreviousGameVersion = std::exchange(identity.GameVersion, AppCore::Version());
        identity.Device = AppCore::DeviceName();
        profile->DataConsent->Region = AppCore::Instance().Language().DeviceRegion;

        // The merge and the economy step below are handed no profile, so the active one is set
        // before them.
        profiles.SetActiveProfile(profile);
        co_await profiles.MergeRemoteIfNeeded();
        DataProcessor::ProcessPreparedData();
        if (identity.IsNewAccount)
            profiles.ConfigureAsNewProfile();
        if (identity.HasBeenMigratedFromMorve)
            SendMigrationSuccessEvent();
        profiles.ApplyPatches(profile);
        profile->UISeen->ClearOldPromotionSeenInfos(now);
        profile->RewardedPopups->CleanExistingPromos(now);
        // Unconditional, as the device name is written at every start even when the version is
        // unchanged. The notifying item runs the local save point.
        identity.MarkAsDirty();
        co_return profile;
    }

    void SendMigrationSuccessEvent() {
        AppManagers::Analytics().LogEvent(_saveGameTransferEvent.Configure(false, TransferStatus::Successful));
    }

    // While the flag reads 0 the date is stored and the flag becomes 1. Later starts read 1 and
    // return, so the first date stands.
    static void RecordInstall() {
        using Platform::Preferences;
        if (Preferences::GetInt(FreshInstallKey) != 0)
            return;
        // The date goes in before the flag, and one Save follows both.
        Preferences::SetString(DateOfInstallKey, AppCore::Time().ClientTime().ToString());
        Preferences::SetInt(FreshInstallKey, 1);
        Preferences::Save();
    }

    VORN_REFLECTED;
    Ref<AnalyticsEventController> _analyticsEventController;
    SaveGameTransferEvent _saveGameTransferEvent; ///< Reused by every start that imports a profile.
};

class NotifyProfileLoadedBootstrapItemAsync : public BootstrapItemAsync {
    Task<> RefreshImplementation() override {
        co_await Yield();
        ProfileManager& profiles = AppManagers::Profiles();
        // The save point runs before the listeners are told that the profile is loaded.
        profiles.ExecuteLocalSavePoint();
        profiles.NotifyProfileLoaded();
        // A start-up that reaches its end begins a session of the player's.
        if (const auto bootstrap = BootstrapAsync::Instance()) {
            // The callback looks up Current and the time when it fires, not now. Its capture
            // refers to the manager itself and not to a local of this coroutine, so it doesn't
            // depend on the coroutine's frame.
            bootstrap->BootstrapComplete.Add(
                &profiles, [&profiles] { profiles.Current->Stats->CountNewSession(AppCore::Time().ClientTime()); });
        }
        profiles.Current->ApplyOnRunWallet();
    }
};

VORN_REFLECT(PlayerProfileBootstrapItemAsync, BootstrapItemAsync) {}
VORN_REFLECT(SynchronizationBootstrapItemAsync, BootstrapItemAsync) {}
// Only the controller is listed. The transfer event is built with the item and configured just
// before it is logged.
VORN_REFLECT(FinishProfileBootstrapItemAsync, BootstrapItemAsync) {
    FIELD(_analyticsEventController);
}
VORN_REFLECT(NotifyProfileLoadedBootstrapItemAsync, BootstrapItemAsync) {}

} // namespace VORN::Tarnox
