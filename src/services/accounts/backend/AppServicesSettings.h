#pragma once

#include "core/Attributed.h"

#include <string>

namespace VORN::Tarnox {

/// What stands in for a backend service during development.
enum class AppServiceMockStrategy {
    None,       ///< The real service.
    HttpClient, ///< Answers from the files under "Test/ServicesMockData/<service id>/".
    Resolver,   ///< Answers from the records that the service's mock resolver makes.
};

/// How one service is mocked. Read once, when its client is set up.
struct AppServiceSettings {
    AppServiceMockStrategy Mock = AppServiceMockStrategy::None;
    bool EnforceStatusCode = false; ///< The mock HTTP clients then answer `DefaultStatusCode`, file or none.
    int DelayInMS = 0;              ///< Milliseconds that every mocked answer waits; 0 or less waits a frame only.
    int DefaultStatusCode = 200;    ///< HTTP status forced by `EnforceStatusCode`; a 401 makes the client retry once.
};

/// Names the service id that a field of `AppServicesSettings` belongs to.
struct AppServiceSettingIdAttribute : Attribute {
    explicit AppServiceSettingIdAttribute(std::string id) : Id(std::move(id)) {}

    std::string Id;
};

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
