/*
 * Runs the main settings page: switches, current choices, cloud save, consent, web pages and the
 * support report. PrepareShow fills the page from the active profile and the managers. Each toggle
 * then writes to the settings model first and calls RefreshSwitches, which redraws from the model,
 * so the page keeps no copy of a setting. Steps that need an answer go through queued dialogs,
 * whose callbacks finish the work.
 */
#include "meta/menus/settings/SettingsSlice.h"

#include "content/device/AppNativeStoreManager.h"
#include "content/device/AppNetwork.h"
#include "content/device/AppStorageSpace.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/menus/notifications/DeviceNotificationsManager.h"
#include "meta/menus/settings/CustomerSupportUserInfo.h"
#include "meta/social/CloudSaveFlow.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/profile/SettingsModel.h"
#include "records/run/RunStatus.h"
#include "services/analytics/privacy/DataConsentStateInfo.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/ToggleButton.h"

namespace VORN::Tarnox {

namespace {

constexpr const char* EnabledKey = "ui.common.enabled";
constexpr const char* DisabledKey = "ui.common.disabled";
constexpr const char* OnKey = "ui.common.on";
constexpr const char* OffKey = "ui.common.off";
constexpr const char* DefaultSongKey = "ui.songTitles.default";
// A short id for GetUIFlowText, unlike the full keys around it, which go to TextOf or SetKey.
constexpr const char* ConnectionProblemKey = "connectionProblem";
constexpr const char* WithdrawConsentTitleKey = "ui.myData.withdrawConsentTitle";
constexpr const char* WithdrawConsentTextKey = "ui.myData.withdrawConsentText";
constexpr const char* DataConnectionErrorKey = "ui.myData.connectionError";

// Looks up the active profile at each call, so the result follows a change of profile; there must
// be one.
SettingsModel& Settings() {
    return *AppManagers::Profiles().Current->Settings;
}

const std::string& TextOf(std::string_view key) {
    return AppManagers::Localization().GetString(key);
}

void ShowDialog(Shared<UIDialogWindowStateInfo> dialog) {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiDialogWindowPopupView, std::move(dialog));
}

void ShowLeaveAppDialogWindow(std::string_view shortTextId, std::string targetURL) {
    ShowDialog(UIDialogWindowStateInfo::AsChoice(
        LocalizationHelper::GetUILeavingTitle(), LocalizationHelper::GetShortText(shortTextId),
        UIDialogWindowHelper::DefaultStayText(), UIDialogWindowHelper::DefaultLeaveText(), false,
        UIDialogWindowResult::Positive, [targetURL = std::move(targetURL)](UIDialogWindowResult result) {
            // The buttons are Stay for Positive and Leave for Negative, so it is the Negative
            // result that opens the page. Swapping the test would send away the players who chose
            // to stay.
            if (result == UIDialogWindowResult::Negative)
                Platform::UrlOpener::Open(targetURL);
        }));
}

/// Tells the player when there is none.
bool RequireConnection() {
    // On false the player has already been told, so callers just return.
    if (AppCore::Network().IsAvailable())
        return true;
    ShowDialog(UIDialogWindowStateInfo::AsMessage(LocalizationHelper::GetUIFlowText(ConnectionProblemKey),
                                                  TextOf(DataConnectionErrorKey), UIDialogWindowHelper::DefaultOKText(),
                                                  true, UIDialogWindowResult::Negative));
    return false;
}
} // namespace

void SettingsSlice::PrepareShow() {
    Slice::PrepareShow();
    // The list is given its own height during a run.
    if (AppManagers::Run().IsInActiveRun)
        _settingsTransform->SetSizeOnAxis(1, _inRunHeight);
    RefreshSwitches();
    RefreshCloudSaveState();
    // The reminders row and its divider go together, or a stray line would stay in the list.
    // Nothing here switches them on again.
    if (!AppManagers::DataProtection().IsOfSafeAge()) {
        _remindersScrollViewItem->SetActive(false);
        _remindersDivider->SetActive(false);
    }
    _spaceLabel->SetText(AppCore::Instance().StorageSpace().GetFormattedAvailableSpace());
    // Language and country are given as functions, not finished strings, so each evaluation reads
    // the value of that moment.
    _currentLanguageText->SetText(
        [] { return LocalizationHelper::GetLanguage(AppManagers::Localization().CurrentCulture.Name()); });
    _currentCountryText->SetText(
        [] { return LocalizationHelper::GetCountryName(AppManagers::TopRun().CurrentCountry()); });
    // Called once by hand for the song already stored; the event below takes care of later
    // changes.
    RefreshSelectedMusic();
    Settings().OnSelectedMusicChanged.Add(this, &SettingsSlice::RefreshSelectedMusic);
}

void SettingsSlice::RefreshSwitches() {
    const auto show = [](ToggleButton& toggle, RichTextLocalized& status, bool on, const char* onKey,
                         const char* offKey) {
        // The toggle takes the opposite of the setting: with music on it gets false, while the
        // status text gets OnKey.
        toggle.SilentToggle(!on);
        status.SetKey(on ? onKey : offKey);
    };
    const SettingsModel& settings = Settings();
    show(*_musicButton, *_musicStatusText, settings.MusicEnabled, OnKey, OffKey);
    show(*_soundEffectsButton, *_soundEffectsStatusText, settings.SoundEnabled, OnKey, OffKey);
    show(*_topRunFriendsButton, *_topRunFriendsStatusText, settings.TopRunFriendsVisible, EnabledKey, DisabledKey);
    show(*_remindersButton, *_remindersStatusText, settings.RemindersEnabled, EnabledKey, DisabledKey);
}

// Without an allowed provider the whole entry is hidden, whatever the network; otherwise the
// connection picks the view. It also runs again after consent is withdrawn.
void SettingsSlice::RefreshCloudSaveState() {
    if (!_onlineSave->HasAllowedProviders())
        _onlineSave->Owner().SetActive(false);
    else if (AppCore::Network().IsAvailable())
        _onlineSave->ShowOnline();
    else
        _onlineSave->ShowOffline();
}

void SettingsSlice::RefreshSelectedMusic() {
    const std::string selected = Settings().SelectedMusic.value_or("");
    // An empty id is not looked up. Both that and a song whose name comes back empty end at
    // DefaultSongKey, so the label always gets a key.
    const std::string key = selected.empty() ? "" : GameDataManager::Instance().General()->GetMusicName(selected);
    _selectedMusic->SetKey(key.empty() ? DefaultSongKey : key);
}

void SettingsSlice::SetGamedataInfo() {
    const GameDataManager& data = GameDataManager::Instance();
    // The label is optional. The text is the hash followed by where the data came from, as in
    // "hash (Remote)".
    if (_gamedataInfoText)
        _gamedataInfoText->SetText(Format("{0} ({1})", data.GamedataHash, data.IsRemoteGamedata ? "Remote" : "Local"));
}

void SettingsSlice::ToggleMusic() {
    Settings().SetMusicEnabled(!Settings().MusicEnabled);
    RefreshSwitches();
}

void SettingsSlice::ToggleSoundEffects() {
    Settings().SetSoundEnabled(!Settings().SoundEnabled);
    RefreshSwitches();
}

void SettingsSlice::ToggleTopRunFriends() {
    Settings().SetTopRunFriendsVisible(!Settings().TopRunFriendsVisible);
    RefreshSwitches();
}

// Turning reminders on asks for the system's permission first; turning them off asks nothing. If
// the player refuses, wanted is true but the authorization is missing, so false is stored and the
// redraw shows the switch as off.
Task<> SettingsSlice::ToggleReminders() {
    const Ref<SettingsSlice> screen = this;
    DeviceNotificationsManager& notifications = AppManagers::DeviceNotifications();
    // Taken before the wait, so the answer is applied to what the player tapped for.
    const bool wanted = !Settings().RemindersEnabled;
    if (wanted)
        co_await notifications.RequestAuthorization();
    Settings().SetRemindersEnabled(wanted && notifications.HasAuthorization());
    // The page may be gone once the player has answered. The setting is stored either way; only
    // the redraw needs the page.
    if (screen)
        RefreshSwitches();
}

void SettingsSlice::OpenMyDataPopup() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiDataProtectionPopupView);
}

void SettingsSlice::HandleOnChangeLanguage() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiChangeLanguageView);
}

void SettingsSlice::VisitSupportWebpage() {
    const std::string address = AppCore::Instance().NativeStoreManager().GetSupportUrl();
    const std::string query = CustomerSupportUserInfo::GetQueryParametersString();
    // An address without a '?' gets one before the query; an address that already carries
    // parameters gets '&', so the two sets join into one.
    ShowLeaveAppDialogWindow("leaveAppSupport", address + (address.find('?') == std::string::npos ? '?' : '&') + query);
}

void SettingsSlice::VisitPrivacyWebpage() {
    ShowLeaveAppDialogWindow("leaveAppPrivacy", AppCore::Instance().NativeStoreManager().GetPrivacyPolicyUrl());
}

void SettingsSlice::VisitTermsOfServiceWebpage() {
    ShowLeaveAppDialogWindow("leaveAppTermsOfService",
                             AppCore::Instance().NativeStoreManager().GetTermsAndConditionsUrl());
}

void SettingsSlice::HandleWithdrawConsentButton() {
    if (!RequireConnection())
        return;
    // Only a clear Yes withdraws consent; No or closing the dialog changes nothing. The cloud save
    // entry is refreshed after the consent is set, so that it is drawn from the new state.
    const auto answered = [this](UIDialogWindowResult result) {
        if (result != UIDialogWindowResult::Positive)
            return;
        AppManagers::DataProtection().SetConsent(ConsentStatus::Refused);
        RefreshCloudSaveState();
    };
    // The handler uses this slice, so it is passed together with its owner; the leave dialog's
    // handler needs just its own copy of the address.
    ShowDialog(UIDialogWindowStateInfo::AsChoice(
        TextOf(WithdrawConsentTitleKey), TextOf(WithdrawConsentTextKey), UIDialogWindowHelper::DefaultYesText(),
        UIDialogWindowHelper::DefaultNoText(), true, UIDialogWindowResult::Negative, {this, answered}));
}

void SettingsSlice::HandleImproveAdExperienceButton() {
    // The consent view is not opened without a connection, the same rule as for withdrawing.
    if (!RequireConnection())
        return;
    const auto info = New<DataConsentStateInfo>();
    info->HandleAttConsent = true;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiDataConsentWithBackgroundView, info);
}

void SettingsSlice::CollectAndCopyUserData() {
    // Build dereferences the current profile and the manifest, so both must be there when the
    // button is pressed. The clipboard's earlier text is replaced.
    Platform::Clipboard::SetText(CustomerSupportUserInfo::Build());
    _eventLibrary->GenericDropdownShow->Raise("Copied Info To Clipboard");
}

VORN_REFLECT(SettingsSlice, Slice) {
    FIELDS(_selectedMusic, _musicButton, _soundEffectsButton, _topRunFriendsButton, _remindersButton, _musicStatusText,
           _soundEffectsStatusText, _topRunFriendsStatusText, _remindersStatusText, _remindersDivider,
           _remindersScrollViewItem, _currentLanguageText, _currentCountryText, _onlineSave, _gamedataInfoText,
           _settingsTransform, _inRunHeight, _spaceLabel);
    // None of these is called by another method of the class. They are exposed through reflection,
    // so a new handler of this kind is listed here as well as declared.
    METHODS(SetGamedataInfo, ToggleMusic, ToggleSoundEffects, ToggleTopRunFriends, ToggleReminders, OpenMyDataPopup,
            HandleOnChangeLanguage, VisitSupportWebpage, VisitPrivacyWebpage, VisitTermsOfServiceWebpage,
            HandleWithdrawConsentButton, HandleImproveAdExperienceButton, CollectAndCopyUserData);
}

} // namespace VORN::Tarnox
