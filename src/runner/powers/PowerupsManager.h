#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Drops timed modifiers when they run out, but never in the middle of a run. Owned by `AppManagers`.
class PowerupsManager : public Trackable {
public:
    void Initialize();
    void Update();

private:
    bool _isProfileLoaded = false;
    float _elapsedTime = 0; ///< Since the last check.
};

} // namespace VORN::Tarnox
