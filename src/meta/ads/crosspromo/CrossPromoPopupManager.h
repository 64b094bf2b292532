#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Promotes other games. Owned by `AppManagers`.
// TODO(cross-promotion): the manager itself; until then it answers as if the feature had nothing on.
class CrossPromoPopupManager : public Trackable {
public:
    void Initialize() {}
};

} // namespace VORN::Tarnox
