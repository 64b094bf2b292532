#pragma once

#include "app/services/AppLanguage.h"
#include "app/services/AppLifeCycle.h"
#include "app/services/AppNativeStoreManager.h"
#include "app/services/AppNetwork.h"
#include "app/services/AppStorageSpace.h"
#include "app/services/AppTime.h"

namespace VORN::Tarnox {

class AppUserAttribution;

class AppNativeDialog {
public:
    /// Shows a system alert with one button and returns at once; `callback` comes when the button is pressed.
    void ShowAlert(std::string title, std::string body, std::string confirmLabel, std::function<void()> callback) const;
};

/// The device-level services, built on first use and kept for the life of the process. Main thread only.
class AppCore : public Trackable {
public:
    static constexpr const char* Platform = "google";

    static AppCore& Instance();
    static AppTime& Time() { return Instance()._time; }
    static AppNetwork& Network() { return Instance()._network; }

    static std::string DeviceName();
    static std::string Version();
    static std::string PersistentPath();
    /// The read-only built-in data.
    static std::string StreamingAssetsPath();
    static std::string TempCachePath();
    static std::string DataPath();

    /// Puts the life cycle on `host`, and starts the network check and the server-time estimate. Once.
    void Initialize(SceneObject& host);

    AppStorageSpace StorageSpace;
    AppLanguage Language;
    AppNativeDialog NativeDialog;
    AppNativeStoreManager NativeStoreManager;
    Shared<AppUserAttribution> UserAttribution;
    Ref<AppLifeCycle> LifeCycle; ///< Null before `Initialize`.

private:
    AppCore();
    void OnNetworkChanged(bool isAvailable);

    AppTime _time;
    AppNetwork _network;
};

} // namespace VORN::Tarnox
