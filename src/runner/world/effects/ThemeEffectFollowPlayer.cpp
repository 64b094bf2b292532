#include "runner/world/effects/ThemeEffectFollowPlayer.h"

#include "core/Reflect.h"
#include "runner/world/Runner.h"

namespace VORN::Tarnox {

void ThemeEffectFollowPlayer::Initialize(Transform& root) {
    GetTransform().SetParent(&root, true);
    UpdateEffect();
}

void ThemeEffectFollowPlayer::UpdateEffect() {
    GetTransform().SetPosition(Anchor(FindRunnerBody()->WorldBodyCenterPosition()) + _offset);
}

void ThemeEffectFollowPlayerZOnly::Initialize(Transform& root) {
    _originalPosition = GetTransform().Position();
    ThemeEffectFollowPlayer::Initialize(root);
}

VORN_REFLECT(ThemeEffectFollowPlayer, ThemeEffect) {
    FIELDS(_offset, _playEffect, _stopEffect);
}
VORN_REFLECT(ThemeEffectFollowPlayerZOnly, ThemeEffectFollowPlayer) {}

} // namespace VORN::Tarnox
