/*
 * Asks for consent twice in a row: on the game's own view, then through the system's tracking
 * prompt. The view's callback completes a task source, which lets the coroutine go on to the
 * prompt. The prompt's status is then written to the profile's consent model and to the device
 * preferences, and the preference key keeps the dialog from being shown again.
 */
#include "services/analytics/privacy/AttDialogIOSImplementation.h"

#include "platform/Preferences.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/ATTPromptResponse.h"
#include "services/analytics/events/ATTPromptShow.h"
#include "services/analytics/privacy/AppDataConsentDialog.h"
#include "services/analytics/privacy/DataConsentStateInfo.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

// Both conditions must hold: a device that has the key is not asked again, even if the profile's
// consent is still open.
bool AttDialogIOSImplementation::NeedsToBeShown() const {
    return !Platform::Preferences::HasKey(AppDataConsentDialog::ATTPlayerPref) &&
           AppManagers::DataProtection().ShouldAskForDataConsent();
}

Task<> AttDialogIOSImplementation::Show() {
    using enum Ads::ATTrackingManagerAuthorizationStatus;
    const TaskSource<> answered;
    const auto info = New<DataConsentStateInfo>();
    info->OnConsentProvided = [answered] { answered.TrySetResult(); };
    UIManager::Navigation().NavigateDirectlyTo(_viewConfig, info);
    co_await answered.GetTask();

    // Logged before the request, so the event goes out even if the prompt is never answered.
    AppManagers::Analytics().LogEvent(ATTPromptShow().Configure());
    const Ads::ATTrackingManagerAuthorizationStatus status = co_await Ads::AdManager::RequestATTrackingAuthorization();
    AppManagers::Analytics().LogEvent(ATTPromptResponse().Configure(static_cast<int>(status)));

    // The system's answer overrides the view's: only an explicit allow counts as consent.
    DataConsentModel& model = *AppManagers::Profiles().Current->DataConsent;
    // The raw status is stored beside the consent derived from it. For example, a player who
    // accepts on the view but denies the prompt ends with a denied status and `Refused`.
    model.SetATTAuthorizationStatus(status);
    switch (status) {
    case ATTrackingManagerAuthorizationStatusRestricted:
    case ATTrackingManagerAuthorizationStatusDenied: model.SetConsent(ConsentStatus::Refused); break;
    case ATTrackingManagerAuthorizationStatusAuthorized: model.SetConsent(ConsentStatus::Given); break;
    // Anything but a clear yes or no, such as "not determined", leaves the consent open instead of
    // recording a refusal.
    default: model.SetConsent(ConsentStatus::NotAsked); break;
    }
    // Written last: if the flow is cut short before this point, the key stays absent and the
    // dialog can come up again.
    Platform::Preferences::SetInt(AppDataConsentDialog::ATTPlayerPref, static_cast<int>(status));
    Platform::Preferences::Save();
}

} // namespace VORN::Tarnox
