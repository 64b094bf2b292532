#pragma once

#include "meta/crew/display/CharacterShadowEffects.h"
#include "meta/crew/model/ModelAttachPointType.h"
#include "meta/crew/model/ModelAttachPoints.h"
#include "runner/character/effects/CharacterEffectsConfig.h"

#include <array>

namespace VORN {

class Animator;
class EventChannelBool;
class ParticleSystem;
class SpawnPool;
} // namespace VORN

namespace VORN::Tarnox {

class ThemeConfig;
class PowerupPickupAnimation;
class ThemeEffect;

/// Plays the effects on and round a character; others say when. Showing what is shown, or hiding what is not, does
/// nothing.
class CharacterEffectsController final : public CharacterShadowEffectsController {
public:
    static constexpr int ScoreBoosterTiers = 3;

    /// Makes, once, the effects that only a run needs: pickup bursts, dirt and leaves.
    void PrepareForRun();
    void Reset();
    void HideAll();
    void SetTheme(Ref<ThemeConfig> theme);
    /// One of each of the city's effects, in the order that its config lists them.
    const std::vector<Ref<ThemeEffect>>& CurrentThemeEffects() const { return _currentThemeEffects; }

    void ShowJetpackEffects(bool show, const ModelAttachPoints* jetpackAttachPoints = nullptr);
    void ShowJetpackBoostEffect(float time);
    void ShowJetpackPuffEffect();
    void ShowPogostickEffects(bool show, const ModelAttachPoints* pogoAttachPoints = nullptr);
    void ShowScoreBoosterEffects(int tier, bool maxed);
    void ShowDizzyStars();
    void HideDizzyStars();
    void ShowBushLeaves();
    void HideBushLeaves();
    void ShowRollDirt();
    void HideRollDirt();
    void ShowGrind();
    void HideGrind();
    void ShowHoverboardCrashEffect();
    void ShowReviveEffect();
    void ShowMysteryPowerupEffect(bool board);
    void ResetCoinVFX() { MoveCoinVFX(_regularCoinVFXAttachPoint, _regularCoinVFXAttachPointOffset); }
    void MoveCoinVFXToMagnet() { MoveCoinVFX(_magnetVFXAttachPoint, {}); }

    /// At the effects root when the attach point is null.
    Ref<Transform> PlayEffectOnCharacter(SceneObject& effectTemplate, const ModelAttachPointType* attachPoint,
                                         bool usePool);
    void StopEffectOnCharacter(Transform* effect);

private:
    VORN_REFLECTED;

    const ModelAttachPointType* ShadowReferenceCenterPoint() const override;

    void OnCreate() override;
    void Update() override;
    Ref<Transform> ShowEffect(SceneObject& effectTemplate, Transform* parent, bool usePool);
    template <class T>
    Ref<T> Spawn(Ref<T> effectTemplate, Transform* parent) {
        return ShowEffect(effectTemplate->Owner(), parent, true)->Owner().template GetComponent<T>();
    }
    void PlayBurst(Ref<ParticleSystem>& burst, Ref<ParticleSystem> burstTemplate, Transform* parent);
    Routine PlayRing(Ref<Animator> ring, float delay);
    void MoveCoinVFX(const ModelAttachPointType* attachPoint, Vec3 offset);
    void ApplyThemeColors();

    std::string _effectsPoolName;
    Ref<CharacterEffectsConfig> _config;
    Ref<Transform> _effectsRoot; ///< Its own transform by default.
    Ref<Transform> _effectsRootUpper;
    Ref<Transform> _hoverboardCrashEffectRoot;
    Ref<Transform> _jetpackPuffEffectRoot;
    Ref<Transform> _mysteryPickupEffectRoot;
    Ref<ParticleSystem> _reviveEffect;
    Ref<ModelAttachPointType> _magnetVFXAttachPoint;
    Ref<ModelAttachPointType> _regularCoinVFXAttachPoint;
    Vec3 _regularCoinVFXAttachPointOffset;
    Ref<EventChannelBool> _mysteryPowerupSelected; ///< With whether it was a board.

    Ref<SpawnPool> _pool;
    Ref<ParticleSystem> _hoverboardCrashEffect;
    Ref<ParticleSystem> _mysterPickupEffect;
    Ref<PowerupPickupAnimation> _powerupPickupAnimation; ///< Found among its children when first needed.
    Ref<ParticleSystem> _scoreBoosterMaxEffect;
    Ref<JetpackEffectsController> _jetpackEffects;
    Ref<PogostickEffectsController> _pogostickEffects;
    Ref<DizzyStarsEffectsController> _dizzyStarsEffect;
    Ref<BushCollisionEffectController> _bushLeavesEffect;
    Ref<RollDirtEffectController> _rollDirtEffect;
    Ref<Transform> _grindEffect;
    Ref<Transform> _coinEffectsTransform;
    Ref<Transform> _powerupEffectsTransform;
    std::array<Ref<Animator>, ScoreBoosterTiers> _scoreBoosterEffectAnimators;
    Ref<ThemeConfig> _currentTheme;
    std::vector<Ref<ThemeEffect>> _currentThemeEffects;
};

} // namespace VORN::Tarnox
