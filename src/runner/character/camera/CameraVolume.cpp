/*
 * Registers with the main camera's environment modifier when the runner enters, and from then on
 * is asked to adjust the context. The runner's progress along z selects a lift, which raises the
 * camera within the volume's height and lowers the focus offset.
 */
#include "runner/character/camera/CameraVolume.h"

#include "core/Reflect.h"
#include "engine/physics/Collider.h"
#include "foundation/common/SystemProvider.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraController.h"
#include "runner/world/Runner.h"

namespace VORN::Tarnox {

void CameraVolume::OnCharacterEnter() {
    _environmentModifier =
        SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCamera()->EnvironmentModifier();
    _environmentModifier->Register(this);
}

void CameraVolume::OnCharacterExit() {
    // Leaving and being disabled both end up here; the emptied reference makes the second call do
    // nothing.
    if (const auto modifier = std::exchange(_environmentModifier, nullptr)) {
        modifier->Unregister(this);
    }
}

bool CameraVolume::Apply(CameraContext& context) {
    // Read anew each time, since the world may shift while the runner is inside.
    const Bounds bounds = _collider->WorldBounds();
    // In a volume from z = 20 to 60, a runner at 30 has a progress of 0.25.
    const float progress = (FindRunnerBody()->WorldBodyCenterPosition().z - bounds.Min().z) / bounds.Size().z;
    if (progress < 0 || progress > 1) {
        return false;
    }
    const float lift = Lift(progress);
    // The ceiling is applied last and wins: in a volume 6 high, a height of 5 with a lift of 2
    // ends at 6.
    context.Position.y = std::min(std::max(context.Position.y + lift, bounds.Min().y), bounds.Size().y);
    context.FocusOffset.y -= lift;
    return true;
}

VORN_REFLECT(CameraVolume, Component) {
    FIELD(_collider);
    METHODS(OnCharacterEnter, OnCharacterExit);
}

} // namespace VORN::Tarnox
