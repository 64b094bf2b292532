#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// The name of the live event that features an item, on its banner in the crew details.
// TODO(events): the event's name and colours; until live events exist no item is featured and it shows nothing.
class EventNameWidget final : public Component {
private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
