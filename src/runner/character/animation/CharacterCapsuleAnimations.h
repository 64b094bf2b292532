#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Squashes a stand-in capsule during a roll.
class CharacterCapsuleAnimations final : public Component {
public:
    void Event_StartRoll() { GetTransform().SetLocal({0, -0.5f, 0}, GetTransform().LocalRotation(), {1, 0.5f, 1}); }
    void Event_FinishRoll() { GetTransform().SetLocal({}, GetTransform().LocalRotation(), Vec3(1)); }
};

} // namespace VORN::Tarnox
