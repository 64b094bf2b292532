/*
 * Starts the attribution library for the active profile and turns link data into keys that
 * features can ask for. TryToInitialize does the start: Initialize calls it once, and each return
 * of the connection calls it again until the manager is initialised. Link data reaches
 * OnUserAttributionDataReceived from the manager's event, the launch link or FakeTrigger; there it
 * is merged into _attributionData, its packed part is unpacked, and listeners are told. Nothing
 * here takes a lock, so the token callback moves to the main thread first.
 */
#include "services/analytics/attribution/AppUserAttribution.h"

#include "content/device/AppLanguage.h"
#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "core/Threads.h"
#include "foundation/reporting/FirebaseInitHelper.h"
#include "foundation/reporting/TarnoxException.h"
#include "foundation/settings/SettingsAttribute.h"
#include "platform/Preferences.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/profile/IdentityModel.h"
#include "services/analytics/attribution/UserAttributionInitException.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

using UserAttribution::UserAttributionManager;

void AppUserAttribution::Initialize() {
    // Both listeners are in place before the first attempt: if that one fails, the network event
    // brings the next.
    AppCore::Network().OnChanged.Add(this, &AppUserAttribution::OnNetworkChanged);
    UserAttributionManager::Instance().OnReceivedAttributionData.Add(
        this, &AppUserAttribution::OnUserAttributionDataReceived);
    if (FirebaseInitHelper::IsFirebaseAvailable()) {
        FirebaseInitHelper::RequestToken(&AppUserAttribution::OnTokenReceived);
    }
    TryToInitialize();
}

void AppUserAttribution::OnTokenReceived(std::string token) {
    if (token.empty())
        return;
    MainThread::Post([token] {
        // Without a started library there is nobody to tell; the token is not kept for later.
        if (UserAttributionManager& manager = UserAttributionManager::Instance(); manager.IsInitialized())
            manager.SetUninstallToken(token);
    });
}

void AppUserAttribution::OnNetworkChanged(bool isAvailable) {
    if (isAvailable)
        TryToInitialize();
}

void AppUserAttribution::TryToInitialize() {
    using Platform::Preferences;
    UserAttributionManager& manager = UserAttributionManager::Instance();
    if (manager.IsInitialized())
        return;
    // Read anew at each attempt, so a late start uses the id and consent of that moment.
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    try {
        manager.Initialize(_logger, {profile.Identity->ProfileID, profile.DataConsent->IsConsentGiven()});
    } catch (const UserAttribution::UserAttributionInitException& error) {
        return _logger.ErrorFormat("There was an exception while initializing UserAttribution: {0}", error.what());
    }

    manager.TrackLogin();
    if (Preferences::GetInt(PlayerPrefsDidRegister) == 1) {
        // Cleared and saved before the report, so a registration is reported once at most, even if
        // the game ends in between.
        Preferences::SetInt(PlayerPrefsDidRegister, 0);
        Preferences::Save();
        manager.TrackCompleteRegistration();
    }
    if (const auto status = FirebaseInitHelper::FirebaseStatus.load(); status != Platform::DependencyStatus::Available)
        manager.TrackEvent(FirebaseStatusDisabledEventName, {{FirebaseStatusParamName, EnumName(status)}});
    // The manager raises no event for the link that started the game, so its data is passed on by
    // hand.
    if (manager.ApplicationLaunchAttributionData)
        OnUserAttributionDataReceived(*manager.ApplicationLaunchAttributionData);
}

// Before the start the choice is not kept here; TryToInitialize takes the consent from the
// profile.
void AppUserAttribution::SetUserConsent(bool consent) {
    if (UserAttributionManager::Instance().IsInitialized())
        UserAttributionManager::Instance().SetGDPRConsent(consent);
}

void AppUserAttribution::RegisterToAttributionReceived(const Delegate<>& callback) {
    OnAttributionReceived.Add(callback);
    if (_hasReceivedData)
        callback();
}

void AppUserAttribution::LogParseFailure(std::string_view key, const FormatArgument& value) const {
    _logger.Exception(
        std::make_exception_ptr(TarnoxException(Format("Failed to parse attribution {0} - {1}", key, value))));
}

std::optional<int64_t> AppUserAttribution::ParseInteger(std::string_view text) {
    return TryParseLong(text);
}

std::optional<double> AppUserAttribution::ParseNumber(std::string_view text) {
    // A link written on the player's device carries its number in the device's own way: "1.234,5" in German.
    const NumberFormat& numbers = AppCore::Instance().Language().DeviceCultureInfo.Numbers();
    std::string plain;
    // In German "1.234,5" loses its group separator and gets a point for the comma, which gives
    // "1234.5" to parse.
    for (size_t at = 0; at < text.size();) {
        // An empty group separator would match at every position without moving on, hence the
        // first test.
        if (!numbers.GroupSeparator.empty() && text.substr(at).starts_with(numbers.GroupSeparator)) {
            at += numbers.GroupSeparator.size();
        } else if (text.substr(at).starts_with(numbers.DecimalSeparator)) {
            plain += '.';
            at += numbers.DecimalSeparator.size();
        } else {
            plain += text[at++];
        }
    }
    return TryParseDouble(plain);
}

void AppUserAttribution::FakeTrigger(const Data& data) {
    // Keys left from earlier links would otherwise mix with the faked ones.
    ClearAttributionData();
    OnUserAttributionDataReceived(data);
}

void AppUserAttribution::OnUserAttributionDataReceived(const Data& data) {
    // Set before the event is raised, because HasAttribution answers false without it and
    // listeners ask at once. Keys of an earlier link that this one does not bring stay as they
    // are.
    _hasReceivedData = true;
    for (const auto& [key, value] : data)
        _attributionData[key] = value;
    UnpackPassThrough();
    OnAttributionReceived.Raise();
}

void AppUserAttribution::UnpackPassThrough() {
    const std::string packed = _attributionData.ValueOr(SingularPassThroughKey);
    if (packed.empty())
        return;
    Shared<Data> members;
    try {
        members = JsonApi::Deserialize<Data>(PercentDecode(packed));
    } catch (const std::exception&) {
        // Anybody can write a link; what is not understood stays as it came.
    }
    if (!members)
        return;
    _attributionData.erase(SingularPassThroughKey);
    // Keys already present win: with level=3 in the store and {"level":"7","gift":"a"} packed,
    // level stays 3 and gift becomes a.
    for (const auto& [key, value] : *members) {
        if (!_attributionData.contains(key))
            _attributionData[key] = value;
    }
}

VORN_REFLECT(AppUserAttributionDebugSettings) {
    type.Attribute(SettingsAttribute("debug_user_attribution"));
    FIELD(DebugStrings);
}

} // namespace VORN::Tarnox
