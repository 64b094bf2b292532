/*
 * Moves a spawned tooltip from its anchor into a container and takes it out again when hidden. The
 * container's own component keeps a list of its tooltips, and each tooltip points back to it until
 * HideMe breaks the link.
 */
#include "meta/base/tooltips/TooltipTemplate.h"

#include "meta/base/tooltips/MoveableTooltipBehaviour.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/base/tooltips/TooltipParentContainerBehaviour.h"
#include "ui/widgets/DetectClickWidget.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void TooltipTemplate::ReParentTo(Transform& parent) {
    // Must read the parent now: after the move it would be the container, not the anchor.
    if (const auto moveable = GetComponent<MoveableTooltipBehaviour>())
        moveable->Follow(GetTransform().Parent());

    _parentBehavior = parent.Owner().GetComponent<TooltipParentContainerBehaviour>();
    if (!_parentBehavior)
        _parentBehavior = parent.Owner().AddComponent<TooltipParentContainerBehaviour>();
    _parentBehavior->Add(this);
    StartRoutine(MoveUnder(&parent));
}

Routine TooltipTemplate::MoveUnder(Ref<Transform> parent) {
    co_await EndOfFrame{};
    // The container may be gone by the end of the frame; the tooltip then stays where it is.
    if (!parent)
        co_return;
    GetTransform().SetParent(parent.Get(), true);
    GetTransform().SetLocalScale(Vec3(1));
}

void TooltipTemplate::HideMe() {
    AppManagers::Tooltips().HideMe(this);
    // The link is cleared before Remove, so a repeated call finds no container.
    if (const auto container = std::exchange(_parentBehavior, nullptr))
        container->Remove(this);
}

void TooltipTemplate::OnDisable() {
    // A pooled instance must not keep chasing the anchor of its last use.
    if (const auto moveable = GetComponent<MoveableTooltipBehaviour>())
        moveable->Follow(nullptr);
}

VORN_REFLECT(TooltipTemplate, Component) {
    METHOD(HideMe);
}

} // namespace VORN::Tarnox
