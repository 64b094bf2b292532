/*
 * Queues alerts first in, first out: Show logs one and appends it, and TakeNext hands over the
 * oldest, or nullopt when none waits.
 */
#include "platform/Alerts.h"

#include "core/EngineLog.h"

#include <deque>

namespace VORN::Platform {
namespace {

std::deque<Alert> waiting;

} // namespace

void Alerts::Show(Alert alert) {
    EngineLog::Info("Alert: " + alert.Title + ": " + alert.Body);
    waiting.push_back(std::move(alert));
}

std::optional<Alert> Alerts::TakeNext() {
    if (waiting.empty()) {
        return std::nullopt;
    }
    Alert alert = std::move(waiting.front());
    waiting.pop_front();
    return alert;
}

} // namespace VORN::Platform
