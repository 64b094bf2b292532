#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventVariable.h"
#include "records/economy/Currency.h"

namespace VORN {
class Animator;
class EventChannel;
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class ActivePowerups;
class Speedometer;

/// One of the panel's two buttons.
struct BoosterButtonView {
    void Show(bool visible);
    /// Shows how many the player has, or an invitation to get some.
    void UpdateCounter(CurrencyType type) const;

    Ref<SceneObject> CountText;
    Ref<SceneObject> GetText;
    Ref<Image> Glow;
    Ref<VORN::Animator> Animator;
    Ref<Tarnox::Speedometer> Speedometer;

    bool IsShowing = false;
    Tween GlowSequence;
};

/// Offers the headstart and the score booster as a run begins, and after a revive. The rules are `BoosterSystem`'s.
class BoosterPanel final : public Component {
public:
    /// Each time the HUD is shown.
    void Prepare();
    void HandleOnHeadstartButtonPressed();
    void HandleOnScoreBoosterButtonPressed();

private:
    VORN_REFLECTED;
    static constexpr float EarlyRunDistance = 5;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool CanUseBooster() const { return !_runPaused->Value() && !_countdownActive->Value() && _isAlive->Value(); }
    void OpenWindows();
    void RefreshActiveBoosterPanels();
    void UpdateSpeedometers() const;
    void StartGlow(BoosterButtonView& button, float delay);

    Ref<ActivePowerups> _activePowerups;
    Ref<BoolVariable> _runPaused, _isAlive, _countdownActive;
    BoosterButtonView _headstart;
    BoosterButtonView _scoreBooster;
    float _glowAlphaTarget = 0.6f;
    float _initialDelay = 1;
    float _glowTime = 0.2f;
    float _buttonInterval = 1; ///< Between the two buttons' glows.
    float _loopDelay = 1;
    std::vector<Ref<EventChannel>> _channels; ///< Those that are listened to.
    bool _speedometersVisible = false;
};

} // namespace VORN::Tarnox
