/*
 * Follows along z alone and keeps the x and y it had at the start.
 */
#include "runner/world/effects/ThemeEffectFollowPlayerZOnly.h"

namespace VORN::Tarnox {

void ThemeEffectFollowPlayerZOnly::Initialize(Transform& root) {
    // Taken before the base call, which already moves the object by way of Anchor.
    _originalPosition = GetTransform().Position();
    ThemeEffectFollowPlayer::Initialize(root);
}

VORN_REFLECT(ThemeEffectFollowPlayerZOnly, ThemeEffectFollowPlayer) {}

} // namespace VORN::Tarnox
