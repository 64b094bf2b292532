#include "records/AppCore.h"

#include "content/device/AppLanguage.h"
#include "content/device/AppLifeCycle.h"
#include "content/device/AppNativeDialog.h"
#include "content/device/AppNativeStoreManager.h"
#include "content/device/AppNetwork.h"
#include "content/device/AppStorageSpace.h"
#include "core/EngineLog.h"
#include "core/Text.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "records/time/AppTime.h"
#include "services/analytics/attribution/AppUserAttribution.h"

namespace VORN::Tarnox {

// Hands `Instance` the way to build the services, as the program loads.
const bool AppCore::_buildInstalled = (_build = [] { return new AppCore; }, true);

AppCore::AppCore() {
    // Plain information lines are many and their callers plain; warnings and errors keep their stack traces.
    EngineLog::SetStackTrace(LogType::Info, false);
    _storageSpace = New<AppStorageSpace>();
    _language = New<AppLanguage>();
    _nativeDialog = New<AppNativeDialog>();
    _nativeStoreManager = New<AppNativeStoreManager>();
    UserAttribution = New<AppUserAttribution>();
    _time = New<AppTime>();
    _network = New<AppNetwork>();
    FirebaseCrashlyticsWrapper::SetPlatform(Platform);
    FirebaseCrashlyticsWrapper::SetRegion(_language->DeviceRegion);
    FirebaseCrashlyticsWrapper::SetLanguage(ToLower(_language->DeviceCultureInfo.Name()));
}

void AppCore::Initialize(SceneObject& host) {
    LifeCycle = host.AddComponent<AppLifeCycle>();
    _network->Initialize();
    _network->OnChanged.Add(this, &AppCore::OnNetworkChanged);
    _time->Initialize();
    OnNetworkChanged(_network->IsAvailable());
}

void AppCore::OnNetworkChanged(bool isAvailable) {
    FirebaseCrashlyticsWrapper::SetNetworkType(static_cast<int>(_network->CurrentNetworkStatus()), isAvailable);
    // Every change of availability takes a fresh sample of the server's clock, when the check has one.
    if (_network->HasServerTime())
        _time->SetServerTime(_network->ServerTime());
}

} // namespace VORN::Tarnox
