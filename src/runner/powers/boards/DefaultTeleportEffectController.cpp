/*
 * Leaves the runner's model behind in the old lane, shrinking in a special material, and brings it
 * back in the new one. The start of a lane change enters Disappearing, Update goes on to Invisible
 * when the warp effect is due to play, and the motor's finish event enters Appearing, which Update
 * ends after the length of the lane change. Two tweens, for scale and material offset, run
 * alongside and are killed before others take their place. Cleanup can break in at any state and
 * restores the looks.
 */
#include "runner/powers/boards/DefaultTeleportEffectController.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/graphics/CharacterPropsController.h"
#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

namespace {

const PropertyId FXOffset = "_Offset";
constexpr float FXOffsetTarget = 0.2f;

} // namespace

void DefaultTeleportEffectController::Initialize(CharacterInfo& character) {
    TeleportEffectController::Initialize(character);
    // None makes OnLaneChangingFinished ignore the finish that the motor reports at its own start.
    _teleportState = TeleportEffectState::None;
    _characterGraphics = character.Graphics();
    // The usual lane change animation stays off until Cleanup allows it again.
    _characterGraphics->StopLaneChangingAnimation = true;
}

void DefaultTeleportEffectController::OnLaneChangingStarted(int) {
    CharacterMotor& motor = *_character->Motor();
    const float duration = motor.LaneChangeDuration();
    if (_warpEffectTemplate) {
        // Counted in seconds from the start: a change of 0.2 s with an offset of -0.05 plays the
        // warp at 0.15 s.
        _warpPlayTime = duration + _warpPlayOffset;
        const Ref<Transform> warp =
            _characterGraphics->EffectsController()->PlayEffectOnCharacter(*_warpEffectTemplate, nullptr, false);
        _warpEffectAnimator = warp->Owner().GetComponentInChildren<Animator>();
        // The warp is created now but held at its first frame until Update sets the speed to 1.
        if (_warpEffectAnimator)
            _warpEffectAnimator->Speed = 0;
    }
    _teleportDuration = duration;
    EngageStayBehind();

    CharacterGraphics& model = *_characterGraphics->ModelGraphics();
    model.SetMaterials(_teleportFXMaterial);
    if (!_hoverboardRenderers)
        SetupRendererCache();
    // A lane change can start during a teleport. The board then already wears the effect material,
    // and caching again would store that as its own.
    if (_teleportState == TeleportEffectState::None)
        SetupMaterialCache();

    _scaleTween.Kill();
    _scaleTween = Tween::Scale(model.GetTransform(), _endModelScale, duration);
    TweenFXOffset(duration);
    // Comes last, because the test for the material cache above needs the state from before this
    // lane change.
    Enter(TeleportEffectState::Disappearing);
}

// The model is taken off the runner and put under this object, keeping its place in the world, so
// it does not move sideways with the runner.
void DefaultTeleportEffectController::EngageStayBehind() {
    _characterGraphics->ModelGraphics()->GetTransform().SetParent(&GetTransform(), true);
}

void DefaultTeleportEffectController::SetupRendererCache() {
    _hoverboardRenderers = _characterGraphics->PropsController()->GetCurrentHoverboardRenderers();
}

// Puts the effect material on the whole board and keeps the materials it replaces for
// ReapplyCachedMaterials.
void DefaultTeleportEffectController::SetupMaterialCache() {
    _hoverboardMaterialsCache = TeleportEffectHelper::AssignMaterialToAll(*_hoverboardRenderers, _teleportFXMaterial);
}

void DefaultTeleportEffectController::ReapplyCachedMaterials() {
    TeleportEffectHelper::AssignMaterials(_hoverboardRenderers ? &*_hoverboardRenderers : nullptr,
                                          _hoverboardMaterialsCache ? &*_hoverboardMaterialsCache : nullptr);
}

// Runs from the material's present offset to the target. The lambdas hold a share of the material,
// so it outlives any change to the field while the tween runs.
void DefaultTeleportEffectController::TweenFXOffset(float seconds) {
    _offsetTween.Kill();
    if (!_teleportFXMaterial)
        return;
    const Shared<Material> material = _teleportFXMaterial;
    _offsetTween = Tween::To(
        *this, [material] { return material->GetFloat(FXOffset); },
        [material](float value) { material->SetFloat(FXOffset, value); }, FXOffsetTarget, seconds);
}

void DefaultTeleportEffectController::Update() {
    if (_teleportState == TeleportEffectState::None)
        return;
    _timer += Time::DeltaTime();
    switch (_teleportState) {
    case TeleportEffectState::Disappearing: {
        Transform& model = _characterGraphics->ModelGraphics()->GetTransform();
        const Vec3 position = model.Position();
        // Only z follows the runner, so the model keeps pace along the track while its x stays in
        // the old lane.
        model.SetPosition({position.x, position.y, _character->Motor()->WorldPlacerPosition().z});
        if (_timer < _warpPlayTime)
            break;
        _teleportState = TeleportEffectState::Invisible;
        if (_warpEffectAnimator) {
            _warpEffectAnimator->SetFloat(ParamFloat_GameSpeed,
                                          _character->Motor()->ForwardSpeedTarget() * _warpSpeedScale);
            _warpEffectAnimator->Speed = 1;
        }
        break;
    }
    case TeleportEffectState::Appearing:
        // The duration is the one read when the lane change started, so appearing takes as long as
        // the change did.
        if (_timer >= _teleportDuration)
            EndEffect();
        break;
    // Invisible has no time limit here; it waits for OnLaneChangingFinished.
    default: break;
    }
}

void DefaultTeleportEffectController::OnLaneChangingFinished() {
    // The motor also reports a finish when it starts, with no teleport under way.
    if (_teleportState == TeleportEffectState::None)
        return;
    // Returns the model to the runner, undoing EngageStayBehind. The scale tween is killed next,
    // or it would overwrite the zero scale set below, from which RestoreLooks brings the model
    // back to 1.
    _characterGraphics->ReparentGraphics();
    _scaleTween.Kill();
    _characterGraphics->ModelGraphics()->GetTransform().SetLocalScale(Vec3(0));
    TweenFXOffset(_teleportDuration);
    Enter(TeleportEffectState::Appearing);
}

void DefaultTeleportEffectController::RestoreLooks() {
    CharacterGraphics& model = *_characterGraphics->ModelGraphics();
    model.GetTransform().SetLocalScale(Vec3(1));
    model.ResetMaterials();
    // There is no cache before the first teleport, and then the board has nothing to get back.
    if (_hoverboardMaterialsCache)
        ReapplyCachedMaterials();
}

void DefaultTeleportEffectController::EndEffect() {
    RestoreLooks();
    // Dropped only after RestoreLooks, which needs them to give the materials back. The next
    // teleport looks up the board's renderers afresh.
    _hoverboardRenderers.reset();
    _teleportState = TeleportEffectState::None;
}

void DefaultTeleportEffectController::Cleanup() {
    TeleportEffectController::Cleanup();
    if (_characterGraphics)
        _characterGraphics->StopLaneChangingAnimation = false;
    // Only a teleport under way has anything to undo, and one cannot start without
    // `_characterGraphics`, so the lines below can rely on it.
    if (_teleportState == TeleportEffectState::None)
        return;
    _teleportState = TeleportEffectState::None;
    // Both tweens stop before the looks are restored, or they would go on changing the scale and
    // the material.
    _scaleTween.Kill();
    _offsetTween.Kill();
    _characterGraphics->ReparentGraphics();
    RestoreLooks();
}

VORN_ENUM(TeleportEffectState, None, Disappearing, Invisible, Appearing);
VORN_REFLECT(DefaultTeleportEffectController, TeleportEffectController) {
    FIELDS(_teleportFXMaterial, _warpEffectTemplate, _warpSpeedScale, _warpPlayOffset, _endModelScale);
}

} // namespace VORN::Tarnox
