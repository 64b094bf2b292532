/*
 * Places the stars every late update at the head's height and depth but at the character's own x.
 */
#include "runner/character/effects/DizzyStarsEffectsController.h"

#include "runner/character/CharacterInfo.h"

namespace VORN::Tarnox {

void DizzyStarsEffectsController::Attach(Transform& character, const ModelAttachPoints& attachPoints) {
    _character = &character;
    _target = attachPoints.GetAttachPoint(_dizzyStarsAttachPoint);
}

void DizzyStarsEffectsController::LateUpdate() {
    if (!_character || !_target)
        return;
    const Vec3 head = _target->Position();
    // With the default offset of 3, a head at height 2 puts the stars at 5.
    GetTransform().SetPosition({_character->Position().x, head.y + _heightOffset, head.z});
}

VORN_REFLECT(DizzyStarsEffectsController, Component) {
    FIELDS(_heightOffset, _dizzyStarsAttachPoint);
}

} // namespace VORN::Tarnox
