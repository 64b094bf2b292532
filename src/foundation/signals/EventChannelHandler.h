#pragma once

#include <vector>

#include "foundation/signals/EventChannelWrapper.h"

namespace VORN {

/// While enabled, answers channels with responses wired in data.
class EventChannelHandler final : public Component {
private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<EventChannelWrapper> _events;
};

} // namespace VORN
