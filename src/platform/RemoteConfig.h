#pragma once

#include "core/Task.h"
#include "core/TimeSpan.h"
#include "platform/Files.h"
#include "platform/Service.h"

namespace VORN::Platform {

enum class LastFetchStatus { Success, Failure, Pending };

/// Values that a service hands out to each player. The desktop's service is the file "remote_config.txt" in the data
/// folder, of "key=value" lines; it is out of reach while the game is offline. Main thread only.
class RemoteConfig : public Service<RemoteConfig> {
public:
    static std::shared_ptr<RemoteConfig> CreateDefault();

    virtual Task<> SetDefaults(KeyValues defaults) = 0;
    /// Asks the service, unless the last answer is younger than `cacheExpiration`. Always ends.
    virtual Task<LastFetchStatus> Fetch(TimeSpan cacheExpiration) = 0;
    /// Puts the fetched values in force, also for later starts.
    virtual Task<> Activate() = 0;
    /// The value in force, else the default, else nothing.
    virtual std::string GetString(std::string_view key) const = 0;
};

} // namespace VORN::Platform
