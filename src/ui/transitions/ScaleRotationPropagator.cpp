#include "ui/transitions/ScaleRotationPropagator.h"

#include "engine/ui/Canvas.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN::Tarnox {

bool ScaleRotationPropagator::HasPropertiesChanged() const {
    return GetTransform().LocalScale() != _pushedScale || GetTransform().Rotation() != _pushedRotation;
}

void ScaleRotationPropagator::Sync() {
    _pushedScale = GetTransform().LocalScale();
    _pushedRotation = GetTransform().Rotation();
    for (const Ref<RectTransform>& member : _members) {
        member->SetLocalScale(_pushedScale);
        member->SetRotation(_pushedRotation);
    }
}
VORN_REFLECT(ScaleRotationPropagator, BasePropagator<RectTransform>) {}

} // namespace VORN::Tarnox
