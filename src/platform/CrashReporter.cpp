/*
 * Gathers context while the program runs and writes it out with each error. SetCustomKey and
 * AddBreadcrumb store their values under one mutex, and RecordNonFatal joins them with the error's
 * own texts into a single journal entry. Reporting clears neither, so later reports carry them
 * again.
 */
#include "platform/CrashReporter.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "platform/Journal.h"

#include <deque>
#include <map>
#include <mutex>

namespace VORN::Platform {
namespace {

class DesktopCrashReporter final : public CrashReporter {
public:
    // Ends without suspending, as there is nothing to check here.
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }

    void SetCustomKey(const std::string& key, const std::string& value) override {
        const std::scoped_lock lock(_mutex);
        _keys[key] = value;
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        Journal("user_properties").Append("set", {{"name", name}, {"value", value}});
    }

    void AddBreadcrumb(const std::string& line) override {
        const std::scoped_lock lock(_mutex);
        _breadcrumbs.push_back(line);
        // The 65th line pushes out the first, so memory stays bounded and a report holds the
        // latest 64.
        if (_breadcrumbs.size() > MaxBreadcrumbs) {
            _breadcrumbs.pop_front();
        }
    }

    void RecordNonFatal(const std::exception_ptr& error) override {
        // These texts need no shared state, so they are made before the lock is taken.
        Journal::Fields fields{{"message", ExceptionMessage(error)}, {"details", DescribeException(error)}};
        const std::scoped_lock lock(_mutex);
        fields.emplace_back("breadcrumbs", Join(_breadcrumbs, "\n"));
        for (const auto& [key, value] : _keys) {
            // The prefix keeps custom keys apart from the report's own fields: a key "message"
            // becomes "key.message".
            fields.emplace_back("key." + key, value);
        }
        // Still under the lock, so reports from two threads are appended one after the other.
        Journal("crash_reports").Append("non_fatal", fields);
    }

private:
    static constexpr size_t MaxBreadcrumbs = 64;

    std::mutex _mutex;
    std::map<std::string, std::string> _keys;
    std::deque<std::string> _breadcrumbs;
};

} // namespace

std::shared_ptr<CrashReporter> CrashReporter::CreateDefault() {
    return std::make_shared<DesktopCrashReporter>();
}

VORN_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
          UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableOther);

} // namespace VORN::Platform
