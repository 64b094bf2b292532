#pragma once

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

} // namespace VORN::Tarnox
