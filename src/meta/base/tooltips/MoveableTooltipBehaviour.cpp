/*
 * Copies the followed transform's position on every update, so the object tracks it without being
 * its child.
 */
#include "meta/base/tooltips/MoveableTooltipBehaviour.h"

#include "meta/base/tooltips/TooltipManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void MoveableTooltipBehaviour::Update() {
    if (_target)
        GetTransform().SetPosition(_target->Position());
}
VORN_REFLECT(MoveableTooltipBehaviour, Component) {}

} // namespace VORN::Tarnox
