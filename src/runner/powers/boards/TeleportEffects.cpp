/*
 * Hides the runner and board when a lane change starts and brings them back afterwards, in several
 * styles. The base class feeds the motor's lane change events to its subclasses, which move
 * through the teleport states and advance a shared timer in Update. The default style shrinks the
 * model and swaps materials, so it must remember the originals; the animated style switches
 * renderers off while its own animator plays, and the colour changing one also shifts texture
 * offsets. A state of None means that nothing is hidden, and Cleanup leads back to it from any
 * other.
 */
#include "runner/powers/boards/TeleportEffects.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/random/RandomGen.h"
#include "foundation/random/VornRandom.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/effects/CharacterEffectsController.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/graphics/CharacterPropsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/world/CharacterMotorEvents.h"

namespace VORN::Tarnox {
namespace {

const PropertyId FXOffset = "_Offset";
constexpr float FXOffsetTarget = 0.2f;

} // namespace

void TeleportEffectController::Initialize(CharacterInfo& character) {
    _character = &character;
    CharacterMotorEvents& events = character.Motor()->Events();
    events.OnLaneChangeStarted.RemoveAll(this);
    events.OnLaneChangeFinished.RemoveAll(this);
    events.OnLaneChangeStarted.Add(this, &TeleportEffectController::OnLaneChangingStarted);
    events.OnLaneChangeFinished.Add(this, &TeleportEffectController::OnLaneChangingFinished);
}

// _character stays set afterwards, which lets a subclass still reach the runner once this has
// returned.
void TeleportEffectController::Cleanup() {
    if (!_character)
        return;
    CharacterMotorEvents& events = _character->Motor()->Events();
    events.OnLaneChangeStarted.RemoveAll(this);
    events.OnLaneChangeFinished.RemoveAll(this);
}

// Resets the timer along with the state; code that assigns _teleportState directly leaves the
// timer running.
void TeleportEffectController::Enter(TeleportEffectState state) {
    _teleportState = state;
    _timer = 0;
}

void DefaultTeleportEffectController::Initialize(CharacterInfo& character) {
    TeleportEffectController::Initialize(character);
    _teleportState = TeleportEffectState::None;
    _characterGraphics = character.Graphics();
    // Stays on from Initialize to Cleanup, not just during a teleport.
    _characterGraphics->StopLaneChangingAnimation = true;
}

void DefaultTeleportEffectController::OnLaneChangingStarted(int) {
    CharacterMotor& motor = *_character->Motor();
    const float duration = motor.LaneChangeDuration();
    if (_warpEffectTemplate) {
        // The offset is normally negative: a lane change of 0.2 seconds with an offset of -0.01
        // starts the warp at 0.19.
        _warpPlayTime = duration + _warpPlayOffset;
        const Ref<Transform> warp =
            _characterGraphics->EffectsController()->PlayEffectOnCharacter(*_warpEffectTemplate, nullptr, false);
        _warpEffectAnimator = warp->Owner().GetComponentInChildren<Animator>();
        // The warp is placed now but held still; Update lets it run once _warpPlayTime is reached.
        if (_warpEffectAnimator)
            _warpEffectAnimator->Speed = 0;
    }
    _teleportDuration = duration;
    EngageStayBehind();

    CharacterGraphics& model = *_characterGraphics->ModelGraphics();
    model.SetMaterials(_teleportFXMaterial);
    if (!_hoverboardRenderers)
        SetupRendererCache();
    // A lane change can start while the last teleport is still under way. The board then wears the
    // effect material already, and caching again would store that as its own.
    if (_teleportState == TeleportEffectState::None)
        SetupMaterialCache();

    _scaleTween.Kill();
    _scaleTween = Tween::Scale(model.GetTransform(), _endModelScale, duration);
    TweenFXOffset(duration);
    Enter(TeleportEffectState::Disappearing);
}

// Moves the model under this object with its world placement kept, so it no longer follows the
// runner's change of lane. ReparentGraphics undoes this.
void DefaultTeleportEffectController::EngageStayBehind() {
    _characterGraphics->ModelGraphics()->GetTransform().SetParent(&GetTransform(), true);
}

void DefaultTeleportEffectController::SetupRendererCache() {
    _hoverboardRenderers = _characterGraphics->PropsController()->GetCurrentHoverboardRenderers();
}

void DefaultTeleportEffectController::SetupMaterialCache() {
    _hoverboardMaterialsCache = TeleportEffectHelper::AssignMaterialToAll(*_hoverboardRenderers, _teleportFXMaterial);
}

void DefaultTeleportEffectController::ReapplyCachedMaterials() {
    TeleportEffectHelper::AssignMaterials(_hoverboardRenderers ? &*_hoverboardRenderers : nullptr,
                                          _hoverboardMaterialsCache ? &*_hoverboardMaterialsCache : nullptr);
}

void DefaultTeleportEffectController::TweenFXOffset(float seconds) {
    _offsetTween.Kill();
    if (!_teleportFXMaterial)
        return;
    // The callbacks share ownership of the material, so it outlives the tween even if the member
    // is replaced meanwhile.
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
        // Only z follows the motor: the model keeps pace with the run while x and y hold it in the
        // old lane.
        model.SetPosition({position.x, position.y, _character->Motor()->WorldPlacerPosition().z});
        if (_timer < _warpPlayTime)
            break;
        // Set without Enter, so the timer runs on. That does no harm, since Invisible does not
        // read it here and Appearing starts it afresh.
        _teleportState = TeleportEffectState::Invisible;
        if (_warpEffectAnimator) {
            // With the default scale of 0.01, a target speed of 100 plays the warp at a GameSpeed
            // of 1.
            _warpEffectAnimator->SetFloat(ParamFloat_GameSpeed,
                                          _character->Motor()->ForwardSpeedTarget() * _warpSpeedScale);
            _warpEffectAnimator->Speed = 1;
        }
        break;
    }
    case TeleportEffectState::Appearing:
        // Until then the model stays at scale 0 in the new lane; EndEffect shows it at full size
        // in one step.
        if (_timer >= _teleportDuration)
            EndEffect();
        break;
    default: break;
    }
}

void DefaultTeleportEffectController::OnLaneChangingFinished() {
    // The motor also reports a finish when it starts, with no teleport under way.
    if (_teleportState == TeleportEffectState::None)
        return;
    _characterGraphics->ReparentGraphics();
    // The shrinking tween must stop first, or it would go on writing the scale that is set next.
    _scaleTween.Kill();
    _characterGraphics->ModelGraphics()->GetTransform().SetLocalScale(Vec3(0));
    TweenFXOffset(_teleportDuration);
    Enter(TeleportEffectState::Appearing);
}

void DefaultTeleportEffectController::RestoreLooks() {
    CharacterGraphics& model = *_characterGraphics->ModelGraphics();
    model.GetTransform().SetLocalScale(Vec3(1));
    model.ResetMaterials();
    if (_hoverboardMaterialsCache)
        ReapplyCachedMaterials();
}

void DefaultTeleportEffectController::EndEffect() {
    RestoreLooks();
    // Dropped so that the next teleport fetches the renderers of the board ridden then.
    _hoverboardRenderers.reset();
    _teleportState = TeleportEffectState::None;
}

void DefaultTeleportEffectController::Cleanup() {
    TeleportEffectController::Cleanup();
    if (_characterGraphics)
        _characterGraphics->StopLaneChangingAnimation = false;
    // Any other state implies an earlier Initialize, so _characterGraphics is set below this
    // point.
    if (_teleportState == TeleportEffectState::None)
        return;
    // The tweens are stopped before the looks are restored, as a scale tween still running would
    // shrink the model again.
    _teleportState = TeleportEffectState::None;
    _scaleTween.Kill();
    _offsetTween.Kill();
    _characterGraphics->ReparentGraphics();
    RestoreLooks();
}

void VovOdivETeleportEffectsController::SetupRendererCache() {
    DefaultTeleportEffectController::SetupRendererCache();
    // Renderers of particle systems are left out, so they keep their own materials throughout the
    // teleport. The base call has just filled the list, which makes the dereference valid.
    std::erase_if(*_hoverboardRenderers,
                  [](const Ref<Renderer>& renderer) { return renderer->GetComponent<ParticleSystem>() != nullptr; });
}

// Belongs together with ReapplyCachedMaterials below: what the multi-material call stores has to
// be put back by its counterpart, not by the base version.
void VovOdivETeleportEffectsController::SetupMaterialCache() {
    _hoverboardMaterialsCache =
        TeleportEffectHelper::AssignMaterialToAllMultiMaterials(*_hoverboardRenderers, _teleportFXMaterial);
}

void VovOdivETeleportEffectsController::ReapplyCachedMaterials() {
    TeleportEffectHelper::AssignMultiMaterials(_hoverboardRenderers ? &*_hoverboardRenderers : nullptr,
                                               _hoverboardMaterialsCache ? &*_hoverboardMaterialsCache : nullptr);
}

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
    // Initialize switched the object off, and the end of the last animation disabled the animator,
    // so both are woken before parameters are set.
    Owner().SetActive(true);
    _animator->SetEnabled(true);
    _animator->SetInteger("Direction", direction);
    _animator->SetFloat("GameSpeed", _character->Motor()->ForwardSpeedTarget() * _gameSpeedMultiplier);
    // Fired last, so the animation starts with its direction and speed already in place.
    _animator->SetTrigger("LaneChangingStarted");
    ShowRunner(false);
    _startPos = _character->Motor()->WorldPlacerPosition();
    Enter(TeleportEffectState::Disappearing);
}

void AnimatedTeleportEffectController::Update() {
    if (_teleportState == TeleportEffectState::None)
        return;
    _timer += Time::DeltaTime();
    if (_teleportState == TeleportEffectState::Invisible && _timer >= _endTime)
        return EndEffect();
    // The minimum wait is needed because, just after the trigger, the animator may still report an
    // earlier state that has played to its end. Enter then restarts the timer, so _endTime counts
    // from the end of the animation.
    if (_teleportState == TeleportEffectState::Disappearing && _timer >= _minAnimationWaitTime &&
        _animator->CurrentState(0).NormalizedTime >= 1) {
        _animator->SetEnabled(false);
        Enter(TeleportEffectState::Invisible);
    }
    const float z = _character->Motor()->WorldPlacerPosition().z;
    // Keeps the x and y of the start and adds the distance run since: from a start z of 50 with
    // the motor at 58, the effect moves 8 forward.
    GetTransform().SetPosition(_startPos + _positionOffset + Vec3(0, 0, z - _startPos.z));
}

void AnimatedTeleportEffectController::LateUpdate() {
    if (_teleportState != TeleportEffectState::Invisible || !_endEffect)
        return;
    const Vec3 position = _endEffect->Position();
    // Takes only the height from the runner; x and z stay as they were set elsewhere.
    _endEffect->SetPosition({position.x, _character->GetTransform().Position().y + _positionOffset.y, position.z});
}

void AnimatedTeleportEffectController::ShowRunner(bool show) const {
    if (const auto model = _character->Graphics()->ModelGraphics())
        model->SetRenderersEnabled(show);
    for (const Ref<Renderer>& renderer : _hoverboardRenderers) {
        // The list is taken at Initialize, so an entry may have become null since.
        if (renderer)
            renderer->SetEnabled(show);
    }
}

void AnimatedTeleportEffectController::EndEffect() {
    ShowRunner(true);
    _teleportState = TeleportEffectState::None;
}

void AnimatedTeleportEffectController::Cleanup() {
    TeleportEffectController::Cleanup();
    // Shows the runner again even with no teleport under way, but needs the character, which is
    // null before the first Initialize.
    if (_character)
        EndEffect();
}

// Gives the texture offset of a colour band other than the current one. With four colours, a draw
// of 1 gives 0.25. If 0.5 is shown and the draw is 2, the offset matches, and Repeat(0.75, 0.75)
// gives 0. With two colours, 0 shown and a draw of 0, Repeat(0.5, 0.5) gives 0 again, so the last
// step returns 0.5.
float ColorChangingTeleportEffectController::NextBandOffset(int colorCount, float current, int draw) {
    const float band = 1.0f / static_cast<float>(colorCount);
    const float offset = band * static_cast<float>(draw);
    if (!Approximately(offset, current))
        return offset;
    // Wrapping by 1 - band skips the first band, but with two bands it lands on the one shown: then take the next.
    const float skipped = Repeat(band + offset, 1 - band);
    return Approximately(skipped, current) ? Repeat(band + offset, 1) : skipped;
}

void ColorChangingTeleportEffectController::Initialize(CharacterInfo& character) {
    AnimatedTeleportEffectController::Initialize(character);
    // The base call must come first, as it fills _hoverboardRenderers.
    _affectedMaterials = TeleportEffectHelper::OwnMaterials({&_hoverboardRenderers, &_effectRenderers});
}

void ColorChangingTeleportEffectController::OnLaneChangingStarted(int direction) {
    AnimatedTeleportEffectController::OnLaneChangingStarted(direction);
    // With a single colour there is no other band to choose, and NextBandOffset would wrap by a
    // length of 0.
    if (_affectedMaterials.empty() || _colorCount < 2)
        return;
    // The first material speaks for the whole list, since the loop below gives them all the same
    // offset.
    const Vec2 current = _affectedMaterials.front()->MainTextureOffset();
    const float next = NextBandOffset(_colorCount, _offsetInXAxis ? current.x : current.y,
                                      EngineRandomGen::DefaultRandom().Range(0, _colorCount));
    for (const Shared<Material>& material : _affectedMaterials)
        material->SetMainTextureOffset(_offsetInXAxis ? Vec2(next, 0) : Vec2(0, next));
}

VORN_ENUM(TeleportEffectState, None, Disappearing, Invisible, Appearing);

VORN_REFLECT(TeleportEffectController, Component) {}
VORN_REFLECT(DefaultTeleportEffectController, TeleportEffectController) {
    FIELDS(_teleportFXMaterial, _warpEffectTemplate, _warpSpeedScale, _warpPlayOffset, _endModelScale);
}
VORN_REFLECT(VovOdivETeleportEffectsController, DefaultTeleportEffectController) {}
VORN_REFLECT(AnimatedTeleportEffectController, TeleportEffectController) {
    FIELDS(_animator, _gameSpeedMultiplier, _reparentToCharacter, _positionOffset, _endEffect, _minAnimationWaitTime,
           _endTime);
}
// _affectedMaterials is not listed, because Initialize gathers it anew.
VORN_REFLECT(ColorChangingTeleportEffectController, AnimatedTeleportEffectController) {
    FIELDS(_colorCount, _effectRenderers, _offsetInXAxis);
}

} // namespace VORN::Tarnox
