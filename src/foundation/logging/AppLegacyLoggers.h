#pragma once

#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"

namespace VORN {

/// Shared logs for library code that has no channel of its own. They pass only errors unless the levels file says more.
class AppLegacyLoggers {
public:
    static const AppLegacyLoggers& Instance() {
        static const AppLegacyLoggers instance;
        return instance;
    }

    const Log Localization = Open("Localization");
    const Log Ads = Open("AdsManager");
    const Log Singletons = Open("Singletons");
    const Log UI = Open("UI");
    const Log AssetCollections = Open("AssetCollections");
    const Log AnimationEvents = Open("AnimationEvents");
    const Log Utilities = Open("Utilities");
    const Log Validation = Open("Validation");
    const Log Meta = Open("Meta");
    const Log PoolManager = Open("PoolManager");
    const Log Json = Open("Json");
    const Log EditorExtensions = Open("EditorExtensions");

private:
    AppLegacyLoggers() = default;

    static Log Open(const char* name) { return LogChannels::Engine(name, LogLevel::Error); }
};

} // namespace VORN
