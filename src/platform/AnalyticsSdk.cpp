/*
 * Writes analytics calls to a journal as text. LogEvent turns its typed parameters into string
 * fields, in the order given, and appends them under the event's name; the collection switch is
 * checked before any of that work.
 */
#include "platform/AnalyticsSdk.h"

#include "platform/Journal.h"

#include <fmt/format.h>

namespace VORN::Platform {
namespace {

class JournalAnalytics final : public AnalyticsSdk {
public:
    void SetAnalyticsCollectionEnabled(bool enabled) override { _enabled = enabled; }

    void SetUserProperty(const std::string& name, const std::string& property) override {
        _journal.Append("user_property", {{name, property}});
    }

    void LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) override {
        if (!_enabled)
            return;
        Journal::Fields fields;
        // The visitor formats whichever type the variant holds: the integer 5 becomes "5" and the
        // double 0.5 becomes "0.5".
        for (const auto& [key, value] : parameters)
            fields.emplace_back(key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
        _journal.Append(name, fields);
    }

private:
    Journal _journal{"analytics"};
    bool _enabled = true;
};

} // namespace

std::shared_ptr<AnalyticsSdk> AnalyticsSdk::CreateDefault() {
    return std::make_shared<JournalAnalytics>();
}

} // namespace VORN::Platform
