#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Runs the city, daily and elite challenges. Owned by `AppManagers`.
// TODO(challenges): the manager itself; until then it answers as if the feature had nothing on.
class ChallengeManager : public Trackable {
public:
    void Initialize() {}
};

} // namespace VORN::Tarnox
