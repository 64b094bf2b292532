#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Runs the season hunt. Owned by `AppManagers`.
// TODO(season-hunt): the manager itself; until then it answers as if the feature had nothing on.
class SeasonHuntManager : public Trackable {
public:
    void Refresh() {}
    void TakeProgressSnapshot() {}
    void SeasonTokenPickedUp() {}
    void Initialize() {}
    bool ShouldSpawnToken() const { return false; }
    bool IsCurrentHuntComplete() const { return false; }
};

} // namespace VORN::Tarnox
