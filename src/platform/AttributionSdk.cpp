/*
 * Writes attribution events to a journal. LogEvent is the one place that checks whether tracking
 * is on and puts the user id in front; LogRevenue and SetDeviceToken go through it, so they too
 * write nothing while tracking is off. Start must come before the first event, or its user id is
 * empty.
 */
#include "platform/AttributionSdk.h"

#include <fmt/format.h>

namespace VORN::Platform {
namespace {

class JournalAttribution final : public AttributionSdk {
public:
    void Start(const Settings& settings) override { _userId = settings.UserId; }
    void SetTrackingEnabled(bool enabled) override { _enabled = enabled; }
    // Only the fact that a token was set is written, not the token.
    void SetDeviceToken(const std::string&) override { LogEvent("device_token_set", {}); }

    void LogEvent(const std::string& name, const Journal::Fields& data) override {
        if (!_enabled)
            return;
        Journal::Fields fields = {{"user_id", _userId}};
        fields.insert(fields.end(), data.begin(), data.end());
        _journal.Append(name, fields);
    }

    void LogRevenue(const std::string& name, const std::string& currency, double amount,
                    const Journal::Fields& details) override {
        // The entry ends up as user_id, currency, revenue and then the details.
        Journal::Fields fields = {{"currency", currency}, {"revenue", fmt::to_string(amount)}};
        fields.insert(fields.end(), details.begin(), details.end());
        LogEvent(name, fields);
    }

private:
    Journal _journal{"attribution"};
    std::string _userId;
    bool _enabled = false;
};

} // namespace

std::shared_ptr<AttributionSdk> AttributionSdk::CreateDefault() {
    return std::make_shared<JournalAttribution>();
}

} // namespace VORN::Platform
