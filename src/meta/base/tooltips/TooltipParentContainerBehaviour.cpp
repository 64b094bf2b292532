#include "meta/base/tooltips/TooltipParentContainerBehaviour.h"

#include "meta/base/tooltips/TooltipManager.h"

namespace VORN::Tarnox {

namespace {

/// Inactive though it and all above it are set active, in a scene: only destruction does that, and it disables before
/// it takes anything apart.
bool IsBeingDestroyed(const SceneObject& object) {
    for (const Transform* each = &object.GetTransform(); each; each = each->Parent()) {
        const SceneObject& owner = each->Owner();
        if (!owner.ActiveSelf())
            return false;
        const Transform* parent = each->Parent();
        if (!owner.ActiveInHierarchy() && (parent ? parent->Owner().ActiveInHierarchy() : !owner.IsTemplate()))
            return true;
    }
    return false;
}

} // namespace

void TooltipParentContainerBehaviour::OnDisable() {
    if (!_dismantling && !IsBeingDestroyed(Owner()))
        return;
    for (const Ref<TooltipTemplate>& tooltip : std::exchange(_tooltips, {})) {
        if (tooltip)
            tooltip->HideMe();
    }
}
VORN_REFLECT(TooltipParentContainerBehaviour, Component) {}

} // namespace VORN::Tarnox
