#pragma once

#include "runner/world/effects/ThemeEffectFollowPlayer.h"

namespace VORN::Tarnox {

/// Keeps pace with the runner, but not with his lane or height.
class ThemeEffectFollowPlayerZOnly final : public ThemeEffectFollowPlayer {
public:
    void Initialize(Transform& root) override;

private:
    Vec3 Anchor(Vec3 bodyCenter) const override { return {_originalPosition.x, _originalPosition.y, bodyCenter.z}; }

    Vec3 _originalPosition;
};

} // namespace VORN::Tarnox
