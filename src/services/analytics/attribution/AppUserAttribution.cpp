#include "services/analytics/attribution/AppUserAttribution.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "core/Threads.h"
#include "foundation/reporting/FirebaseInitHelper.h"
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
    AppCore::Network().OnChanged.Add(this, &AppUserAttribution::OnNetworkChanged);
    UserAttributionManager::Instance().OnReceivedAttributionData.Add(
        this, &AppUserAttribution::OnUserAttributionDataReceived);
    if (FirebaseInitHelper::IsFirebaseAvailable()) {
        FirebaseInitHelper::RequestToken([](std::string token) {
            if (!token.empty())
                MainThread::Post([token] { UserAttributionManager::Instance().SetUninstallToken(token); });
        });
    }
    TryToInitialize();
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
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    try {
        manager.Initialize(_logger, {profile.Identity->ProfileID, profile.DataConsent->IsConsentGiven()});
    } catch (const UserAttribution::UserAttributionInitException& error) {
        return _logger.ErrorFormat("There was an exception while initializing UserAttribution: {0}", error.what());
    }

    manager.TrackLogin();
    if (Preferences::GetInt(PlayerPrefsDidRegister) == 1) {
        Preferences::SetInt(PlayerPrefsDidRegister, 0);
        Preferences::Save();
        manager.TrackCompleteRegistration();
    }
    if (const auto status = FirebaseInitHelper::FirebaseStatus.load(); status != Platform::DependencyStatus::Available)
        manager.TrackEvent("firebase_disabled", {{"status", EnumName(status)}});
    if (manager.ApplicationLaunchAttributionData)
        OnUserAttributionDataReceived(*manager.ApplicationLaunchAttributionData);
}

void AppUserAttribution::SetUserConsent(bool consent) {
    if (UserAttributionManager::Instance().IsInitialized())
        UserAttributionManager::Instance().SetGDPRConsent(consent);
}

void AppUserAttribution::RegisterToAttributionReceived(const Delegate<>& callback) {
    OnAttributionReceived.Add(callback);
    if (_hasReceivedData)
        callback();
}

std::optional<std::string> AppUserAttribution::TryGetAttribution(std::string_view key) const {
    return HasAttribution(key) ? std::optional(_attributionData.ValueOr(key)) : std::nullopt;
}

void AppUserAttribution::FakeTrigger(const Data& data) {
    ClearAttributionData();
    OnUserAttributionDataReceived(data);
}

void AppUserAttribution::OnUserAttributionDataReceived(const Data& data) {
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
    for (const auto& [key, value] : *members) {
        if (!_attributionData.contains(key))
            _attributionData[key] = value;
    }
}

} // namespace VORN::Tarnox
