#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace VORN::Platform {

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, int64_t, double> Value;
};

/// The analytics service. The desktop's writes events and user properties to the journal "analytics"; nothing leaves
/// the machine. Main thread only.
class AnalyticsSdk : public Service<AnalyticsSdk> {
public:
    static std::shared_ptr<AnalyticsSdk> CreateDefault();

    /// While off, events are dropped.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
    virtual void LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) = 0;
};

} // namespace VORN::Platform
