#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Runs the reward calendars. Owned by `AppManagers`.
// TODO(calendars): the manager itself; until then it answers as if the feature had nothing on.
class CalendarManager : public Trackable {
public:
    void Initialize() {}
};

} // namespace VORN::Tarnox
