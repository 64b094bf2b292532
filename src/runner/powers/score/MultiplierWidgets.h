#pragma once

#include "meta/menus/tooltips/TooltipTemplate.h"
#include "runner/powers/score/ScoreMultiplierManager.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN {
class Image;
class ParticleSystem;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class UIAnimation;
class UITimeIndicator;

/// The top bar's multiplier badge, into which a gain flies.
class MultiplierIcon final : public Component {
public:
    /// Nothing for an amount below 1.
    void TriggerFlyToAnimation(int amount, ScoreMultiplierType type);

    Event<> OnAnimationDone;

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void HandleArrival();

    Ref<SceneObject> _secondaryMultiplierIcon; ///< Shown while any bonus is on.
    Ref<SceneObject> _flyToAnimationRoot;
    Ref<Image> _animatedIcon;
    Ref<TextLabel> _animatedStarText;
    Ref<UIAnimation> _uiAnimation;
    Ref<ParticleSystem> _particleSystem; ///< May be unset.
};

/// One source of multiplier in the tooltip; hidden while it adds nothing.
class MultiplierTooltipEntry final : public Component {
public:
    void Initialize(int multiplier, TimeSpan timeLeft);

private:
    VORN_REFLECTED;
    Ref<UITimeIndicator> _timeIndicator; ///< May be unset.
    Ref<TextLabel> _multiplierAmount;
};

/// Breaks the top bar's multiplier down by its sources.
class TopBarMultiplierTip final : public SimpleTooltip<TooltipData> {
    VORN_REFLECTED;
    static constexpr const char* HeaderTextId = "ui.crewBonus.tooltip_level";

    void OnInitialize(const Shared<Tarnox::TooltipData>&) override;

    Color _missionTargetColor{0, 0, 1, 1};
    Ref<TextLabel> _missionMultiplierText;
    Ref<MultiplierTooltipEntry> _permanentMultiplierEntry;
    Ref<MultiplierTooltipEntry> _crewMultiplierEntry;
    Ref<MultiplierTooltipEntry> _characterMultiplierEntry;
    Ref<MultiplierTooltipEntry> _boardMultiplierEntry;
};

/// A feedback step that lets a gain of multiplier fly to the top bar.
class FlyingScoreMultiplierUIFeedback final : public UIEnqueueFeedback {
public:
    FlyingScoreMultiplierUIFeedback(ScoreMultiplierType type, int value, Delegate<> callback = {})
        : _type(type), _value(value), _callback(std::move(callback)) {}

    void Execute() override;
    void Dismiss() override { _callback = {}; }
    void Terminate() override;

private:
    void HandleArrival();

    ScoreMultiplierType _type;
    int _value;
    Delegate<> _callback;
};

} // namespace VORN::Tarnox
