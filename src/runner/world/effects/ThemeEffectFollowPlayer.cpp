/*
 * Keeps its transform at an anchor plus a fixed offset. Initialize places it at once, and
 * UpdateEffect asks the virtual Anchor again, so a derived class can choose which axes follow.
 */
#include "runner/world/effects/ThemeEffectFollowPlayer.h"

#include "runner/world/Runner.h"

namespace VORN::Tarnox {

void ThemeEffectFollowPlayer::Initialize(Transform& root) {
    GetTransform().SetParent(&root, true);
    UpdateEffect();
}

void ThemeEffectFollowPlayer::UpdateEffect() {
    GetTransform().SetPosition(Anchor(FindRunnerBody()->WorldBodyCenterPosition()) + _offset);
}

VORN_REFLECT(ThemeEffectFollowPlayer, ThemeEffect) {
    FIELDS(_offset, _playEffect, _stopEffect);
}

} // namespace VORN::Tarnox
