#include "services/accounts/backend/MockBackendParts.h"

#include "foundation/settings/Settings.h"
#include "services/accounts/backend/AppServicesSettings.h"

namespace VORN::Tarnox::MockBackendParts {

const AppServiceSettings& SettingsOf(std::string_view id) {
    // Those of the game that runs, which keeps them until it ends; the next game in the process reads its own.
    return Settings::Fetch<AppServicesSettings>()->Get(id);
}

Task<> Wait(const AppServiceSettings& settings) {
    co_await Yield();
    if (settings.DelayInMS > 0)
        co_await Delay(settings.DelayInMS / 1000.0);
}

std::string_view PathOf(std::string_view url) {
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        url.remove_prefix(scheme + 3);
        const size_t path = url.find('/');
        url = path == std::string_view::npos ? std::string_view() : url.substr(path);
    }
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace VORN::Tarnox::MockBackendParts
