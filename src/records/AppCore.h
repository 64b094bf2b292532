#pragma once

#include "core/Event.h"
#include "core/Ref.h"

#include <string>

namespace VORN {
class SceneObject;
}

namespace VORN::Tarnox {

class AppLanguage;
class AppLifeCycle;
class AppNativeDialog;
class AppNativeStoreManager;
class AppNetwork;
class AppStorageSpace;
class AppTime;
class AppUserAttribution;

/// The device-level services, built on first use and kept for the life of the process. This header only names them;
/// include the service that you call. Main thread only.
class AppCore : public Trackable {
public:
    static constexpr const char* Platform = "google";

    /// Builds the services on first use, in a fixed order, without initialising them.
    static AppCore& Instance();
    static AppTime& Time() { return *Instance()._time; }
    static AppNetwork& Network() { return *Instance()._network; }

    static std::string DeviceName();
    static std::string Version();
    static std::string PersistentPath();
    /// The read-only built-in data.
    static std::string StreamingAssetsPath();
    static std::string TempCachePath();
    static std::string DataPath();

    /// Puts the life cycle on `host`, and starts the network check and the server-time estimate. Once.
    void Initialize(SceneObject& host);

    AppStorageSpace& StorageSpace() const { return *_storageSpace; }
    AppLanguage& Language() const { return *_language; }
    AppNativeDialog& NativeDialog() const { return *_nativeDialog; }
    AppNativeStoreManager& NativeStoreManager() const { return *_nativeStoreManager; }

    Shared<AppUserAttribution> UserAttribution;
    Ref<AppLifeCycle> LifeCycle; ///< Null before `Initialize`.

private:
    /// Builds the services. The app defines it, as the services belong to the folders above this one.
    AppCore();
    void OnNetworkChanged(bool isAvailable);

    /// How `Instance` builds the services: set by the app as the program loads, before anything asks.
    static AppCore* (*_build)();
    static const bool _buildInstalled;

    Shared<AppStorageSpace> _storageSpace;
    Shared<AppLanguage> _language;
    Shared<AppNativeDialog> _nativeDialog;
    Shared<AppNativeStoreManager> _nativeStoreManager;
    Shared<AppTime> _time;
    Shared<AppNetwork> _network;
};

} // namespace VORN::Tarnox
