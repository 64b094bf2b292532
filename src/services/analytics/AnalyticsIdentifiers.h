#pragma once

#include <string>

namespace VORN::Tarnox {

/// The device's identifiers for analytics, as the implementation found them.
struct AnalyticsIdentifiers {
    std::string IDFV;           ///< The device's own identifier.
    std::string IDFA;           ///< The advertising identifier; all zeros when it may not be read.
    bool IDFASupported = false; ///< Set false when there was no working ad manager to ask; nothing sets it true.
    bool IDFAEnabled = false;   ///< The device lets the advertising identifier be used for tracking.
    std::string IDFAError;      ///< The request's error; empty when it succeeded.
    bool Ready = false;         ///< The request for the advertising identifier has ended.
};

} // namespace VORN::Tarnox
