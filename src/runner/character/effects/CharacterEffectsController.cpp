/*
 * Creates, places, recolours and removes the visual effects round a character. Effects come from
 * two sources: a named pool for those that come and go, and plain instances that are made once and
 * then toggled, moved or restarted. The member that holds an effect doubles as its shown state, so
 * a null member means that there is nothing to hide. The run setup and the theme may come in
 * either order, and the theme's colours are applied after both. Attach points on the current model
 * decide where effects that follow the body go.
 */
#include "runner/character/effects/CharacterEffectsController.h"

#include "core/EngineLog.h"
#include "core/EngineRandom.h"
#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/pooling/SpawnPool.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelBool.h"
#include "runner/character/effects/DizzyStarsEffectsController.h"
#include "runner/character/effects/JetpackEffectsController.h"
#include "runner/character/effects/PogostickEffectsController.h"
#include "runner/character/effects/RollDirtEffectController.h"
#include "runner/world/effects/BushCollisionEffectController.h"
#include "runner/world/effects/PowerupPickupAnimation.h"
#include "runner/world/effects/ThemeEffect.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN::Tarnox {

namespace {

constexpr AnimatorName PlayTrigger = "Play";

// Empties the member before the effect goes back to the pool, so a second call finds null and does
// nothing, and the next show spawns afresh.
template <class T>
void Despawn(Ref<T>& effect) {
    if (const Ref<T> shown = std::exchange(effect, nullptr))
        PoolManager::Despawn(&shown->Owner().GetTransform());
}

} // namespace

// The root has to be settled here because later calls use it as a parent without testing it. The
// mystery powerup channel is optional.
void CharacterEffectsController::OnCreate() {
    if (!_effectsRoot)
        _effectsRoot = &GetTransform();
    if (_mysteryPowerupSelected)
        _mysteryPowerupSelected->AddListener(this, &CharacterEffectsController::ShowMysteryPowerupEffect);
}

void CharacterEffectsController::Update() {
    for (const auto& effect : _currentThemeEffects)
        effect->UpdateEffect();
}

// The pool is looked up by name, created if there is none, and kept for later calls. A pooled
// spawn reads the parent's pose, so the parent must not be null.
Ref<Transform> CharacterEffectsController::ShowEffect(SceneObject& effectTemplate, Transform* parent, bool usePool) {
    if (usePool && !_pool) {
        _pool = PoolManager::Pools.TryGetValue(_effectsPoolName);
        if (!_pool)
            _pool = PoolManager::Pools.Create(_effectsPoolName);
    }
    Transform& original = effectTemplate.GetTransform();
    const Ref<Transform> effect = usePool ? _pool->Spawn(&original, parent->Position(), parent->Rotation(), parent)
                                          : Ref(&Instantiate(&effectTemplate, parent)->GetTransform());
    // Puts the effect at the template's local pose under its parent, in place of the world pose
    // passed to the spawn. Scale is set to 1, so a scale on the template's root has no effect.
    effect->SetLocal(original.LocalPosition(), original.LocalRotation(), Vec3(1));
    return effect;
}

// Null checks let this run before every run without making duplicates; the colours, shadow offset
// and coin position are applied again each time. The order matters: dirt and leaves must exist
// before they are coloured, and the coin effect before it can be moved.
void CharacterEffectsController::PrepareForRun() {
    if (!_coinEffectsTransform)
        _coinEffectsTransform = ShowEffect(*_config->CoinPickupFX, _effectsRoot, false);
    if (!_powerupEffectsTransform)
        _powerupEffectsTransform = ShowEffect(*_config->PowerupPickupFX, _effectsRoot, false);
    if (!_rollDirtEffect) {
        _rollDirtEffect = Instantiate(_config->RollDirtFX, _effectsRoot);
        HideRollDirt();
    }
    if (!_bushLeavesEffect)
        _bushLeavesEffect = Instantiate(_config->BushLeavesFX, _effectsRoot);
    ApplyThemeColors();
    _shadowController->EnableExtraOffset(true);
    ResetCoinVFX();
}

// Undoes only the extra shadow offset. The instances made for a run are kept for the next one.
void CharacterEffectsController::Reset() {
    _shadowController->EnableExtraOffset(false);
}

// Jetpack, pogo stick and score booster effects are not included; the first two end through their
// own calls with show set to false.
void CharacterEffectsController::HideAll() {
    HideBushLeaves();
    HideShadow();
    HideDizzyStars();
    HideGrind();
    HideRollDirt();
}

// The list is emptied before the old effects are destroyed, so the per-frame update cannot meet
// them there. A null theme leaves no theme effects, while dirt and leaves keep the colours they
// had.
void CharacterEffectsController::SetTheme(Ref<ThemeConfig> theme) {
    for (const auto& effect : std::exchange(_currentThemeEffects, {}))
        Destroy(&effect->Owner());
    _currentTheme = theme;
    if (!theme)
        return;
    // The new list entry is initialised in place, which keeps the theme's order.
    for (const Ref<ThemeEffect>& effect : theme->ThemeEffects)
        _currentThemeEffects.emplace_back(Instantiate(effect, _effectsRoot))->Initialize(*_effectsRoot);
    ApplyThemeColors();
}

// Called both when the theme changes and when a run is prepared, since either the theme or the
// effects may be there first. Whatever is still absent is skipped.
void CharacterEffectsController::ApplyThemeColors() {
    if (_currentTheme && _rollDirtEffect)
        _rollDirtEffect->ApplyTheme(*_currentTheme);
    if (_currentTheme && _bushLeavesEffect)
        _bushLeavesEffect->ApplyTheme(_currentTheme);
}

const ModelAttachPointType* CharacterEffectsController::ShadowReferenceCenterPoint() const {
    return _config->ShadowReferenceCenterPoint;
}

// The attach points are needed only when the effect is really started; hiding ignores them, which
// is why they default to null.
void CharacterEffectsController::ShowJetpackEffects(bool show, const ModelAttachPoints* jetpackAttachPoints) {
    if (show && !_jetpackEffects) {
        _jetpackEffects = Spawn(_config->JetpackCloud, _effectsRoot);
        _jetpackEffects->AttachToJetpack(*jetpackAttachPoints);
        _jetpackEffects->StartBoost();
    } else if (!show && _jetpackEffects) {
        // Detaching comes first, because the despawn clears the member and the pooled clouds
        // should not keep a target on this jetpack.
        _jetpackEffects->Detach();
        Despawn(_jetpackEffects);
    }
}

void CharacterEffectsController::ShowJetpackBoostEffect(float time) {
    if (_jetpackEffects)
        _jetpackEffects->StartBoost(time);
}

// Every call spawns another puff and keeps no reference to it, so several can overlap.
void CharacterEffectsController::ShowJetpackPuffEffect() {
    const Ref<Transform> puff = ShowEffect(*_config->JetpackPuff, _jetpackPuffEffectRoot, true);
    if (const auto particles = puff->Owner().GetComponent<ParticleSystem>())
        particles->Play();
    else
        EngineLog::Error("[CharacterEffectsController] Jetpack puff effect doesn't have a particle system!");
}

void CharacterEffectsController::ShowPogostickEffects(bool show, const ModelAttachPoints* pogoAttachPoints) {
    if (show && !_pogostickEffects) {
        _pogostickEffects = Spawn(_config->PogostickCloud, _effectsRoot);
        _pogostickEffects->AttachToPogostick(*pogoAttachPoints);
    } else if (!show && _pogostickEffects) {
        _pogostickEffects->Dettach();
        Despawn(_pogostickEffects);
    }
}

// The tier is capped at the number of ring slots: tier 5 plays three rings, tier 2 plays two, and
// tier 0 plays none. The burst depends on maxed alone. Rings stay in their slots and are triggered
// again by later calls.
void CharacterEffectsController::ShowScoreBoosterEffects(int tier, bool maxed) {
    for (int index = 0; index < std::min(tier, ScoreBoosterTiers); ++index) {
        Ref<Animator>& ring = _scoreBoosterEffectAnimators[index];
        if (!ring) {
            ring = Spawn(_config->ScoreBoosterFx, _effectsRootUpper);
            ring->GetTransform().SetLocalPosition({});
        }
        StartRoutine(PlayRing(ring, _config->ScoreBoosterFxDelay * static_cast<float>(index)));
    }
    if (maxed)
        PlayBurst(_scoreBoosterMaxEffect, _config->ScoreBoosterMaxFx, _effectsRootUpper);
}

// The random turn about z is chosen after the wait, just before the trigger, so a reused ring does
// not repeat the same angle.
Routine CharacterEffectsController::PlayRing(Ref<Animator> ring, float delay) {
    co_await WaitSeconds{delay};
    ring->GetTransform().SetEulerAngles({0, 0, EngineRandom::Range(0.0f, 360.0f)});
    ring->SetTrigger(PlayTrigger);
}

// The character's attach points must be set by now, since the stars look up their target on them.
void CharacterEffectsController::ShowDizzyStars() {
    if (_dizzyStarsEffect)
        return;
    _dizzyStarsEffect = Spawn(_config->DizzyStarsFX, &GetTransform());
    _dizzyStarsEffect->Attach(GetTransform(), *CharacterAttachPoints);
}

void CharacterEffectsController::HideDizzyStars() {
    Despawn(_dizzyStarsEffect);
}

void CharacterEffectsController::ShowBushLeaves() {
    if (_bushLeavesEffect)
        _bushLeavesEffect->SpawnLeaves(true);
}

void CharacterEffectsController::HideBushLeaves() {
    if (_bushLeavesEffect)
        _bushLeavesEffect->SpawnLeaves(false);
}

void CharacterEffectsController::ShowRollDirt() {
    if (_rollDirtEffect)
        _rollDirtEffect->Owner().SetActive(true);
}

void CharacterEffectsController::HideRollDirt() {
    if (_rollDirtEffect)
        _rollDirtEffect->Owner().SetActive(false);
}

// A grind effect that is held but no longer active in the scene counts as gone, so a new one
// replaces it.
void CharacterEffectsController::ShowGrind() {
    if (!_grindEffect || !_grindEffect->Owner().ActiveInHierarchy())
        _grindEffect = ShowEffect(*_config->GrindFX, _effectsRoot, true);
}

void CharacterEffectsController::HideGrind() {
    Despawn(_grindEffect);
}

// Fills the caller's member on first use and restarts that same instance afterwards, so a repeated
// burst cuts the previous one short instead of stacking.
void CharacterEffectsController::PlayBurst(Ref<ParticleSystem>& burst, Ref<ParticleSystem> burstTemplate,
                                           Transform* parent) {
    if (!burst)
        burst = Instantiate(burstTemplate, parent);
    burst->Restart();
}

void CharacterEffectsController::ShowHoverboardCrashEffect() {
    PlayBurst(_hoverboardCrashEffect, _config->HoverboardCrashEffect, _hoverboardCrashEffectRoot);
}

void CharacterEffectsController::ShowReviveEffect() {
    _reviveEffect->Restart();
}

// A board gets the particle burst, anything else the pickup animation. The search among the
// children is repeated on each call until it finds one, so an animation added later is still
// picked up.
void CharacterEffectsController::ShowMysteryPowerupEffect(bool board) {
    if (board)
        return PlayBurst(_mysterPickupEffect, _config->MysteryPowerupFX, _mysteryPickupEffectRoot);
    if (!_powerupPickupAnimation)
        _powerupPickupAnimation = GetComponentInChildren<PowerupPickupAnimation>();
    if (_powerupPickupAnimation)
        _powerupPickupAnimation->StartAnimation();
    else
        EngineLog::Warning("No powerup pickup animation found");
}

// Does nothing until a run has been prepared and a model's attach points are set, so a move asked
// for earlier is not remembered.
void CharacterEffectsController::MoveCoinVFX(const ModelAttachPointType* attachPoint, Vec3 offset) {
    if (!_coinEffectsTransform || !CharacterAttachPoints)
        return;
    _coinEffectsTransform->SetParent(CharacterAttachPoints->GetAttachPoint(attachPoint), false);
    _coinEffectsTransform->SetLocalPosition(offset);
}

// The effects root also serves when the character has no attach points at all, or when the lookup
// finds no such point.
Ref<Transform> CharacterEffectsController::PlayEffectOnCharacter(SceneObject& effectTemplate,
                                                                 const ModelAttachPointType* attachPoint,
                                                                 bool usePool) {
    const Ref<Transform> point = CharacterAttachPoints ? CharacterAttachPoints->GetAttachPoint(attachPoint) : nullptr;
    return ShowEffect(effectTemplate, point ? point : _effectsRoot, usePool);
}

void CharacterEffectsController::StopEffectOnCharacter(Transform* effect) {
    if (effect)
        PoolManager::Despawn(effect);
}

// Only configured references and settings are listed; the pool, the live effects and the current
// theme are runtime state and stay out.
VORN_REFLECT(CharacterEffectsController, CharacterShadowEffectsController) {
    FIELDS(_effectsPoolName, _config, _effectsRoot, _effectsRootUpper, _hoverboardCrashEffectRoot,
           _jetpackPuffEffectRoot);
    FIELDS(_mysteryPickupEffectRoot, _reviveEffect, _magnetVFXAttachPoint, _regularCoinVFXAttachPoint);
    FIELDS(_regularCoinVFXAttachPointOffset, _mysteryPowerupSelected);
    METHODS(ShowReviveEffect, ShowHoverboardCrashEffect);
}

} // namespace VORN::Tarnox
