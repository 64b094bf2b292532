#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Runs the weekly country tournament. Owned by `AppManagers`.
// TODO(top-run): the manager itself; until then it answers as if the feature had nothing on.
class TopRunManager : public Trackable {
public:
    void Initialize() {}
};

} // namespace VORN::Tarnox
