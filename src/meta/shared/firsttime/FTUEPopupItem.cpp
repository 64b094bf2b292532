/*
 * Decides whether a first-time popup is due, opens it, and keeps its badge and its seen mark in
 * step. ShouldShow is the outcome of ReasonNotToShow, which goes through the item's conditions and
 * stops at the first that fails. ShowPopup marks the item as seen unless it is a gift, which stays
 * due until MarkAsSeen is called for it. The seen mark lives in the current profile under the
 * item's id, so a current profile is needed throughout.
 */
#include "meta/shared/firsttime/FTUEPopupItem.h"

#include "content/device/AppNetwork.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/menus/UISeenModel.h"
#include "records/profile/UserStatsModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/dialogs/StateInfoWithCallbacks.h"

namespace VORN::Tarnox {

namespace {

constexpr std::string_view Facebook = "facebook";

// Fetched anew at each call, so a change of the current profile is followed. It must not be null.
ProfileModel& Profile() {
    return *AppManagers::Profiles().Current;
}
} // namespace

int FTUEPopupItem::TotalRuns() {
    return Profile().Stats->TotalRuns;
}

bool FTUEPopupItem::ShouldShow() const {
    const std::string_view reason = ReasonNotToShow();
    // The reason completes the logged sentence, so each text below has to read on after "because".
    if (_debug && !reason.empty())
        EngineLog::Info(fmt::format("FTUE popup {} should not show because {}", Name(), reason));
    return reason.empty();
}

// The texts returned are literals, so the view stays valid after the call.
std::string_view FTUEPopupItem::ReasonNotToShow() const {
    const AuthManager& auth = AppManagers::Auth();
    if (_requiresInternetConnection && !AppCore::Network().IsAvailable())
        return "is not connected to the internet";
    if (Profile().UISeen->HasBeenSeen(_id))
        return "it's already seen";
    if (_requiresSocialProvider && auth.SocialIntegration.GetAllowedProviders().empty())
        return "no social providers are allowed";
    if (_requiresFacebook && !auth.SocialIntegration.IsProviderAllowed(Facebook))
        return "facebook is not allowed";
    if (!_showWhenConnectedToFacebook && auth.IsConnectedToProvider(Facebook))
        return "we are connected to facebook already";
    if (_checkRewardsEnabled && !Profile().AllowsSocialRewards())
        return "social rewards are disabled";
    // With targets 3 and 10, an exact item is due at run 3 and run 10 only; otherwise it is due
    // from run 3 on, and the 10 changes nothing. An item without targets is not due at any run.
    const auto isMet = [&](int target) { return _activeOnExactRuns ? target == TotalRuns() : target <= TotalRuns(); };
    return std::ranges::any_of(_runTargets, isMet) ? "" : "it's the wrong run number";
}

void FTUEPopupItem::ShowPopup(Shared<StateInfo> stateInfo) const {
    // Marked before navigation is queued, so a caller that checks again right after this call, as
    // FTUEPopupNotification does, finds the popup no longer due.
    if (!_seenOnceClaimed)
        MarkAsSeen();
    NavigationManager& navigation = UIManager::Navigation();
    // The host goes into the queue ahead of the popup, which is to lie over it.
    if (!_hostViewId.empty() && navigation.CurrentViewId() != _hostViewId)
        navigation.QueueNavigation(_hostViewId);
    navigation.QueueNavigation(_targetViewId, std::move(stateInfo));
}

void FTUEPopupItem::MarkAsSeen() const {
    // The profile comes first: whoever checks ShouldShow again when the badges change must already
    // find the item seen.
    Profile().UISeen->AddFTUEPopup(_id);
    AppManagers::InGameNotifications().ClearNotifications(
        InGameNotificationsHelper::NotificationFTUE(_notificationPath));
}

void FTUEPopupItem::AddOrUpdateNotification() const {
    // Only puts a badge up. One that is no longer due is not taken down here; MarkAsSeen does
    // that.
    if (ShouldShowNotification())
        AppManagers::InGameNotifications().AddOrUpdateNotification(
            InGameNotificationsHelper::NotificationFTUE(_notificationPath), UINotificationType::Generic, DateTime(),
            true);
}

VORN_REFLECT(FTUEPopupItem, DataAsset) {
    FIELDS(_notificationPath, _targetViewId, _hostViewId, _id, _runTargets, _requiresSocialProvider, _requiresFacebook,
           _showWhenConnectedToFacebook, _activeOnExactRuns, _checkRewardsEnabled, _requiresInternetConnection,
           _seenOnceClaimed, _debug);
}

} // namespace VORN::Tarnox
