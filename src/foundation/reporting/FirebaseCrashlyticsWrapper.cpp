/*
 * Hands errors, breadcrumbs and custom keys to the platform's crash reporter, or holds them in a
 * bounded queue in memory. Reports reach `SendOrQueue` as one variant type, which sends directly
 * only if the service is available and nothing is waiting. While entries wait, new reports line up
 * behind them until `AfterInit` empties the queue. One mutex covers both the queue and the
 * sending, which keeps the order across threads.
 */
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"

#include "core/DateTime.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "foundation/reporting/FirebaseInitHelper.h"
#include "foundation/reporting/TarnoxException.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <variant>

namespace VORN {
namespace {

using Breadcrumb = std::string;
using CustomKey = std::pair<std::string, std::string>;
using Report = std::variant<std::exception_ptr, Breadcrumb, CustomKey>;

struct CrashlyticsActionWrapper {
    DateTime Date;
    Report Action;
};

std::mutex queueMutex;
std::deque<CrashlyticsActionWrapper> afterInit;

// Both callers hold `queueMutex`, which is not recursive, so nothing reached from here may report
// through this class again.
void Send(const Report& report) {
    Platform::CrashReporter& reporter = Platform::CrashReporter::Current();
    if (const auto* error = std::get_if<std::exception_ptr>(&report)) {
        reporter.RecordNonFatal(*error);
    } else if (const auto* line = std::get_if<Breadcrumb>(&report)) {
        reporter.AddBreadcrumb(*line);
    } else {
        const auto& [key, value] = std::get<CustomKey>(report);
        reporter.SetCustomKey(key, value);
        reporter.SetUserProperty(key, value);
    }
}

void SendOrQueue(Report report) {
    const std::scoped_lock lock(queueMutex);
    // A report from a worker must not overtake a queue that is about to be sent.
    if (FirebaseInitHelper::IsFirebaseAvailable() && afterInit.empty()) {
        return Send(report);
    }
    afterInit.push_back({DateTime::Now(), std::move(report)});
    // The new entry is already in the queue, so it can be the one dropped: a breadcrumb that
    // arrives after 1000 queued exceptions is the only breadcrumb, and is erased.
    if (afterInit.size() > FirebaseCrashlyticsWrapper::MaxQueued) {
        const auto breadcrumb = std::ranges::find_if(
            afterInit, [](const auto& entry) { return std::holds_alternative<Breadcrumb>(entry.Action); });
        afterInit.erase(breadcrumb != afterInit.end() ? breadcrumb : afterInit.begin());
    }
}

} // namespace

void FirebaseCrashlyticsWrapper::LogException(const std::exception_ptr& exception) {
    SendOrQueue(exception);
}

void FirebaseCrashlyticsWrapper::Log(const std::string& message) {
    SendOrQueue(message);
}

void FirebaseCrashlyticsWrapper::SetCustomKey(const std::string& key, const std::string& value) {
    if (!key.empty() && !value.empty()) {
        SendOrQueue(CustomKey(key, value));
    }
}

void FirebaseCrashlyticsWrapper::LogTarnoxException(const std::string& message, const std::exception_ptr& exception) {
    // The log gets the description of the cause, while the report carries both the message and the
    // cause.
    EngineLog::Error(Format("Last Exception Stack: {0}", DescribeException(exception)));
    LogException(std::make_exception_ptr(TarnoxException(message, exception)));
}

void FirebaseCrashlyticsWrapper::LogTarnoxException(const std::string& message) {
    EngineLog::Error(message);
    LogException(std::make_exception_ptr(TarnoxException(message)));
}

void FirebaseCrashlyticsWrapper::AfterInit() {
    // Leaves the queue as it is, so a later call can still send it.
    if (!FirebaseInitHelper::IsFirebaseAvailable()) {
        return;
    }
    const std::scoped_lock lock(queueMutex);
    // Entries with equal times keep their order of arrival because the sort is stable.
    std::ranges::stable_sort(afterInit, {}, &CrashlyticsActionWrapper::Date);
    // Takes the entries out and leaves the queue empty, so that once the lock is released new
    // reports can go straight to the service.
    for (const CrashlyticsActionWrapper& entry : std::exchange(afterInit, {})) {
        Send(entry.Action);
    }
}

void FirebaseCrashlyticsWrapper::SetAuthID(const std::string& authId, bool isConnectedToProviders) {
    SetCustomKey(CrashlyticsUserIdKey, authId);
    // An empty id sends nothing: `SetCustomKey` ignores the first call, and this test skips the
    // second.
    if (!authId.empty() && isConnectedToProviders) {
        SetCustomKey(CrashlyticsHasCloudSave, "true");
    }
}

void FirebaseCrashlyticsWrapper::SetNetworkType(int type, bool) {
    SetCustomKey(CrashlyticsNetworkType, type == 2 ? "data" : (type == 1 ? "wifi" : "offline"));
}

} // namespace VORN
