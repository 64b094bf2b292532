#pragma once

#include "core/Task.h"
#include "platform/Service.h"

#include <string>

namespace VORN::Platform {

/// Whether the device has what crash reporting and remote configuration need.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// The crash-report service. The desktop's writes each report, with the keys and the latest breadcrumbs, to the
/// journal "crash_reports", and user properties to the journal "user_properties".
class CrashReporter : public Service<CrashReporter> {
public:
    static std::shared_ptr<CrashReporter> CreateDefault();

    /// Always ends; start-up waits for it. Main thread only.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;

    // Any thread may call these. They must not log, as every log line comes back as a breadcrumb.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    /// For the analytics that share the service's account.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void AddBreadcrumb(const std::string& line) = 0;
    virtual void RecordNonFatal(const std::exception_ptr& error) = 0;
};

} // namespace VORN::Platform
