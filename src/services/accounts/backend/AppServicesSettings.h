#pragma once

#include "core/Type.h"
#include "services/accounts/backend/AppServiceSettings.h"

namespace VORN::Tarnox {

/// The settings "app_services_settings": one entry for each backend service. All say `None` unless a developer's
/// file says otherwise.
struct AppServicesSettings {
    /// The entry of that service id; one that says `None` for an id that has none.
    const AppServiceSettings& Get(std::string_view id) const;

    AppServiceSettings MailBox;
    AppServiceSettings Profile;
    AppServiceSettings PromoCodes;
    AppServiceSettings TopRun;
    AppServiceSettings Friends;
    AppServiceSettings DataProtection;
    AppServiceSettings Challenges;
};

} // namespace VORN::Tarnox
