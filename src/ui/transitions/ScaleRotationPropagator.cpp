#include "ui/transitions/ScaleRotationPropagator.h"

#include "engine/ui/Canvas.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN::Tarnox {

namespace {

// Changes too small to see push nothing: scales within 1e-5, rotations within about a sixth of a degree.
bool Approximately(Vec3 a, Vec3 b) {
    constexpr float Distance = 1e-5f;
    return glm::dot(b - a, b - a) < Distance * Distance;
}

bool Approximately(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f; // a rotation and its negation turn alike
}

} // namespace

bool ScaleRotationPropagator::HasPropertiesChanged() const {
    return !Approximately(GetTransform().LocalScale(), _pushedScale) ||
           !Approximately(GetTransform().Rotation(), _pushedRotation);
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
