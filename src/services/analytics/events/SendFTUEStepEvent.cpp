/*
 * Logs the step stored on a component as one analytics event. Screen code goes through the static
 * helper, which looks the component up on the screen itself and then calls the same method a wired
 * event would.
 */
#include "services/analytics/events/SendFTUEStepEvent.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "records/AppManagers.h"
#include "services/analytics/AnalyticsManager.h"

namespace VORN::Tarnox {

void SendFTUEStepEvent::SendAnalyticsEvent() const {
    if (_step != FTUEStep::None)
        AppManagers::Analytics().LogEvent(FTUEStepEvent().Configure(_step));
}

void SendFTUEStepEvent::SendFrom(Ref<SendFTUEStepEvent>& sender, Component& screen) {
    // `sender` is the caller's own reference, so a successful lookup happens once, while a failed
    // one is tried again on the next call.
    if (!sender)
        sender = screen.GetComponent<SendFTUEStepEvent>();
    if (sender)
        sender->SendAnalyticsEvent();
    else
        EngineLog::Warning(" Missing reference for FTUEStepEvent. Analytics event will not be sent");
}

VORN_REFLECT(SendFTUEStepEvent, Component) {
    FIELD(_step);
    METHOD(SendAnalyticsEvent);
}

} // namespace VORN::Tarnox
