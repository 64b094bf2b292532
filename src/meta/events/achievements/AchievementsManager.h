#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Tracks achievements and trophies. Owned by `AppManagers`.
// TODO(achievements): the manager itself; until then it answers as if the feature had nothing on.
class AchievementsManager : public Trackable {
public:
    void SaveState() {}
    void Initialize() {}
};

} // namespace VORN::Tarnox
