#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Keeps objects at the runner's position, without his rotation.
class EffectFollowPlayerAxis final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void LateUpdate() override;

    std::vector<Ref<Transform>> _effectRoots;
    std::vector<Quat> _effectRotation;
};

} // namespace VORN::Tarnox
