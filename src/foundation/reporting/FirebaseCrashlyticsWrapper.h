#pragma once

#include <exception>
#include <string>

namespace VORN {

/// The one front to crash reporting: non-fatal reports, breadcrumbs, and keys that describe device and player. What
/// comes before the service is ready is queued, and sent in order once it is. Any thread may call.
class FirebaseCrashlyticsWrapper {
public:
    static constexpr const char* CrashlyticsRegionKey = "region_code";
    static constexpr const char* CrashlyticsNetworkType = "network_type";
    static constexpr const char* CrashlyticsPlatformKey = "platform";
    static constexpr const char* CrashlyticsLanguageKey = "language";
    static constexpr const char* CrashlyticsUserIdKey = "tarnox_user_id";
    static constexpr const char* CrashlyticsHasCloudSave = "has_cloud_save";
    static constexpr const char* CrashlyticsProfileIdKey = "tarnox_profile_id";
    static constexpr const char* CrashlyticsGameDataVersionKey = "game_data_version";

    /// The service may never be ready. A full queue drops its oldest breadcrumb, or its oldest entry when it has none.
    static constexpr size_t MaxQueued = 1000;

    static void LogException(const std::exception_ptr& exception);
    /// Adds a breadcrumb.
    static void Log(const std::string& message);
    /// Also sets the analytics user property. An empty key or value is ignored.
    static void SetCustomKey(const std::string& key, const std::string& value);

    /// These write an error to the engine log and report a TarnoxException.
    static void LogTarnoxException(const std::string& message, const std::exception_ptr& exception);
    static void LogTarnoxException(const std::string& message);

    /// Sends what is queued, if the service is available.
    static void AfterInit();

    static void SetRegion(const std::string& region) { SetCustomKey(CrashlyticsRegionKey, region); }
    static void SetPlatform(const std::string& platform) { SetCustomKey(CrashlyticsPlatformKey, platform); }
    static void SetLanguage(const std::string& language) { SetCustomKey(CrashlyticsLanguageKey, language); }
    static void SetProfileId(const std::string& profileId) { SetCustomKey(CrashlyticsProfileIdKey, profileId); }
    static void SetGameDataVersion(const std::string& version) { SetCustomKey(CrashlyticsGameDataVersionKey, version); }
    static void SetAuthID(const std::string& authId, bool isConnectedToProviders);
    /// `type` is the number of a network status: 1 is Wi-Fi, 2 mobile data, and anything else offline.
    static void SetNetworkType(int type, bool status);
};

} // namespace VORN
