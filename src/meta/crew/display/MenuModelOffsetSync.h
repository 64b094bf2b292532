/*
 * Holds a link between a scene object and one transform offset, along with the object that
 * contains that offset.
 */
#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/display/MenuModelTransformOffset.h"
#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

/// Tells authoring tools which offset its object stands for.
class MenuModelOffsetSync final : public Component {
public:
    void LinkToOffsetObject(const MenuModelTransformOffset& offsetObject, Object* containerObject) {
        // The offset is copied, so later changes to the source do not show here until it is linked
        // again.
        _offsetObject = offsetObject;
        _containerObject = containerObject;
    }

private:
    VORN_REFLECTED;

    bool _sync = false;
    MenuModelTransformOffset _offsetObject;
    Ref<Object> _containerObject;
};

} // namespace VORN::Tarnox
