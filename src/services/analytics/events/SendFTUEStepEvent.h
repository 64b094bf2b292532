#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/events/FTUEStepEvent.h"

namespace VORN::Tarnox {

/// Reports an authored step when code or a wired event calls it.
class SendFTUEStepEvent : public Component {
public:
    /// Sends nothing for `None`.
    void SendAnalyticsEvent() const;
    /// Through `sender`, or else the one beside `screen`, which `sender` then keeps; warns when there is neither.
    static void SendFrom(Ref<SendFTUEStepEvent>& sender, Component& screen);

private:
    VORN_REFLECTED;

    FTUEStep _step = FTUEStep::None;
};

} // namespace VORN::Tarnox
