/*
 * Lets a prop's blend shapes follow the same control transform as the model's head, by assigning
 * that transform whenever the prop is initialized or refreshed.
 */
#pragma once

#include "meta/crew/model/BlendShapeListener.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ICharacterAnimationProp.h"

namespace VORN::Tarnox {

class PropBlendShapeListener final : public BlendShapeListener, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override { Refresh(graphics); }
    void Refresh(CharacterGraphics& graphics) override { AssignController(graphics.BlendShapeControlTransform()); }
    // Nothing was subscribed or spawned, so there is nothing to undo.
    void Cleanup() override {}
};

} // namespace VORN::Tarnox
