#include "runner/powers/boards/AnimatedTeleportEffectController.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/graphics/CharacterPropsController.h"

namespace VORN::Tarnox {

void AnimatedTeleportEffectController::Initialize(CharacterInfo& character) {
    TeleportEffectController::Initialize(character);
    if (_reparentToCharacter) {
        GetTransform().SetParent(&character.GetTransform(), false);
        GetTransform().SetLocalPosition({});
    }
    if (_hoverboardRenderers.empty())
        _hoverboardRenderers = character.Graphics()->PropsController()->GetCurrentHoverboardRenderers();
    Owner().SetActive(false);
}

void AnimatedTeleportEffectController::OnLaneChangingStarted(int direction) {
    Owner().SetActive(true);
    // Update turned the animator off at the end of the last teleport.
    _animator->SetEnabled(true);
    _animator->SetInteger("Direction", direction);
    _animator->SetFloat("GameSpeed", _character->Motor()->ForwardSpeedTarget() * _gameSpeedMultiplier);
    _animator->SetTrigger("LaneChangingStarted");
    ShowRunner(false);
    _startPos = _character->Motor()->WorldPlacerPosition();
    Enter(TeleportEffectState::Disappearing);
}

void AnimatedTeleportEffectController::Update() {
    if (_teleportState == TeleportEffectState::None)
        return;
    _timer += Time::DeltaTime();
    // Tested before the step below, so that Invisible lasts at least until the next update.
    if (_teleportState == TeleportEffectState::Invisible && _timer >= _endTime)
        return EndEffect();
    // A normalised time of 1 is one full play. The minimum wait keeps a reading taken just after
    // the trigger from counting.
    if (_teleportState == TeleportEffectState::Disappearing && _timer >= _minAnimationWaitTime &&
        _animator->CurrentState(0).NormalizedTime >= 1) {
        _animator->SetEnabled(false);
        Enter(TeleportEffectState::Invisible);
    }
    const float z = _character->Motor()->WorldPlacerPosition().z;
    // The effect keeps the x and y of the start but follows the runner's z: begun at z 100, with
    // the runner now at 104, it has moved on by 4.
    GetTransform().SetPosition(_startPos + _positionOffset + Vec3(0, 0, z - _startPos.z));
}

void AnimatedTeleportEffectController::LateUpdate() {
    if (_teleportState != TeleportEffectState::Invisible || !_endEffect)
        return;
    const Vec3 position = _endEffect->Position();
    _endEffect->SetPosition({position.x, _character->GetTransform().Position().y + _positionOffset.y, position.z});
}

void AnimatedTeleportEffectController::ShowRunner(bool show) const {
    if (const auto model = _character->Graphics()->ModelGraphics())
        model->SetRenderersEnabled(show);
    for (const Ref<Renderer>& renderer : _hoverboardRenderers) {
        if (renderer)
            renderer->SetEnabled(show);
    }
}

void AnimatedTeleportEffectController::EndEffect() {
    ShowRunner(true);
    _teleportState = TeleportEffectState::None;
}

// A teleport cut short would leave the runner hidden, so the renderers are turned back on here.
void AnimatedTeleportEffectController::Cleanup() {
    TeleportEffectController::Cleanup();
    if (_character)
        EndEffect();
}

VORN_REFLECT(AnimatedTeleportEffectController, TeleportEffectController) {
    FIELDS(_animator, _gameSpeedMultiplier, _reparentToCharacter, _positionOffset, _endEffect, _minAnimationWaitTime,
           _endTime);
}

} // namespace VORN::Tarnox
