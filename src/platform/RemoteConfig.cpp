#include "platform/RemoteConfig.h"

#include "core/DateTime.h"
#include "core/Reflect.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"

namespace VORN::Platform {
namespace {

class DesktopRemoteConfig final : public RemoteConfig {
public:
    Task<> SetDefaults(KeyValues defaults) override {
        _defaults = std::move(defaults);
        co_return;
    }

    Task<LastFetchStatus> Fetch(TimeSpan cacheExpiration) override {
        const DateTime fetchedAt = DateTime::TryParse(Preferences::GetString(FetchedAtKey)).value_or(DateTime());
        if ((DateTime::UtcNow() - fetchedAt).Duration() < cacheExpiration) {
            co_return LastFetchStatus::Success;
        }
        if (HttpNetwork::IsOffline()) {
            co_return LastFetchStatus::Failure;
        }
        _fetched = ReadKeyValues(Folders::Persistent() / "remote_config.txt");
        co_return LastFetchStatus::Success;
    }

    Task<> Activate() override {
        if (const auto fetched = std::exchange(_fetched, std::nullopt)) {
            WriteKeyValues(ActiveFile(), *fetched);
            Preferences::SetString(FetchedAtKey, DateTime::UtcNow().ToIso8601());
        }
        co_return;
    }

    std::string GetString(std::string_view key) const override {
        KeyValues values = ReadKeyValues(ActiveFile());
        values.insert(_defaults.begin(), _defaults.end());
        return values[std::string(key)];
    }

private:
    static constexpr std::string_view FetchedAtKey = "remoteConfig.fetchedAt";

    static std::filesystem::path ActiveFile() { return Folders::Cache() / "remote_config.txt"; }

    KeyValues _defaults;
    std::optional<KeyValues> _fetched;
};

} // namespace

std::shared_ptr<RemoteConfig> RemoteConfig::CreateDefault() {
    return std::make_shared<DesktopRemoteConfig>();
}

VORN_ENUM(LastFetchStatus, Success, Failure, Pending);

} // namespace VORN::Platform
