/*
 * Moves its objects to the runner in each LateUpdate, and gives them back the rotations they had
 * at creation.
 */
#include "runner/world/effects/EffectFollowPlayerAxis.h"

#include "core/Reflect.h"
#include "runner/world/Runner.h"

namespace VORN::Tarnox {

void EffectFollowPlayerAxis::OnCreate() {
    for (const Ref<Transform>& root : _effectRoots) {
        // Stored in the order of the roots, as LateUpdate pairs the two lists by index.
        _effectRotation.push_back(root->Rotation());
    }
}

void EffectFollowPlayerAxis::LateUpdate() {
    const Ref<RunnerBody> motor = FindRunnerBody();
    for (size_t i = 0; motor && i < _effectRoots.size(); ++i) {
        _effectRoots[i]->SetPosition(motor->GetTransform().Position());
        _effectRoots[i]->SetRotation(_effectRotation[i]);
    }
}

VORN_REFLECT(EffectFollowPlayerAxis, Component) {
    FIELD(_effectRoots);
}

} // namespace VORN::Tarnox
