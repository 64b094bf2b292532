#pragma once

#include "runner/character/triggers/TeleporterJumpCurve.h"

namespace VORN::Tarnox {

/// Where a teleport ends. Each child holds one of its curves.
class TeleportExitPad final : public Component {
public:
    /// The curve with the highest condition that the speed meets. `forceFirstEntry` admits the first curve regardless.
    Ref<TeleporterJumpCurve> GetExitCurveOrNull(float currentForwardVelocity, bool forceFirstEntry) const;

private:
    VORN_REFLECTED;

    void OnCreate() override;

    std::vector<Ref<TeleporterJumpCurve>> _exitCurves;
};

} // namespace VORN::Tarnox
