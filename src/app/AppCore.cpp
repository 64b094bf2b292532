#include "records/AppCore.h"

#include "core/Text.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "platform/Alerts.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Folders.h"
#include "services/analytics/attribution/AppUserAttribution.h"

namespace VORN::Tarnox {

void AppNativeDialog::ShowAlert(std::string title, std::string body, std::string confirmLabel,
                                std::function<void()> callback) const {
    Platform::Alerts::Show({std::move(title), std::move(body), std::move(confirmLabel), std::move(callback)});
}

AppCore& AppCore::Instance() {
    static AppCore& instance = *new AppCore; // Never destroyed: tasks and workers may still refer to it at exit.
    return instance;
}

AppCore::AppCore() : UserAttribution(New<AppUserAttribution>()) {
    FirebaseCrashlyticsWrapper::SetPlatform(Platform);
    FirebaseCrashlyticsWrapper::SetRegion(Language.DeviceRegion);
    FirebaseCrashlyticsWrapper::SetLanguage(ToLower(Language.DeviceCultureInfo.Name()));
}

std::string AppCore::DeviceName() {
    return VORN::Platform::Device::Name();
}
std::string AppCore::Version() {
    return Application::Version();
}
std::string AppCore::PersistentPath() {
    return VORN::Platform::Folders::Persistent();
}
std::string AppCore::StreamingAssetsPath() {
    return VORN::Platform::Folders::BuiltIn();
}
std::string AppCore::TempCachePath() {
    return VORN::Platform::Folders::Cache();
}
std::string AppCore::DataPath() {
    return VORN::Platform::Folders::Data();
}

void AppCore::Initialize(SceneObject& host) {
    LifeCycle = host.AddComponent<AppLifeCycle>();
    _network.Initialize();
    _network.OnChanged.Add(this, &AppCore::OnNetworkChanged);
    _time.Initialize();
    OnNetworkChanged(_network.IsAvailable());
}

void AppCore::OnNetworkChanged(bool isAvailable) {
    FirebaseCrashlyticsWrapper::SetNetworkType(static_cast<int>(_network.CurrentNetworkStatus()), isAvailable);
}

} // namespace VORN::Tarnox
