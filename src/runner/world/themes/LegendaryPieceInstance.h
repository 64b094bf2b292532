#pragma once

#include "runner/world/themes/LegendaryPieceBehaviour.h"
#include "runner/world/themes/LegendaryPieceConfig.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN::Tarnox {

/// One live piece: it waits ahead, plays while the runner passes, rests, and comes back ahead.
class LegendaryPieceInstance {
public:
    LegendaryPieceInstance(Transform& root, const LegendaryPieceConfig& config);

    void UpdateTime(float deltaTime, float playerZ);
    /// Puts it its offset ahead of that z.
    void MoveInstanceFrom(float basePos);
    void WorldRepositioned(float distance) { MoveTo(_lastPosZ - distance); }
    void Destroy() { VORN::Destroy(_instance); }

private:
    void HideInstance();
    void MoveTo(float z);

    LegendaryPieceConfig _config;
    Ref<SceneObject> _instance;
    Ref<LegendaryPieceBehaviour> _behaviour; ///< May be null.
    float _timeToBeVisible = 0;
    float _lastPosZ = 0;
    bool _isTriggered = false;
    bool _isVisible = false;
};

} // namespace VORN::Tarnox
