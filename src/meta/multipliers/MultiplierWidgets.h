#pragma once

#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN {

class Image;
class ParticleSystem;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class StackedMultiplierListWidget;
class UIAnimation;
class UIElementSpawner;
class UITimeIndicator;
class BaseLocalized;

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

/// One source of multiplier in the tooltip; hidden while it adds nothing. Its countdown shows only for a positive
/// time left.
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

/// "+3" for what live events add to a character or a board; hidden below its minimum. A tap may list them.
class AddedMultiplierWidget final : public Component {
public:
    void SetItemMultipliers(std::string_view itemId, TemporaryMultiplierType type);
    void SetMultipliers(AddedScoreMultipliers multipliers);
    void SetMultiplier(int value);
    void Hide();
    /// The list of the multipliers last set, in a copy of the tooltip object or in that object itself.
    void ShowToolTip();

private:
    VORN_REFLECTED;

    Ref<SceneObject> _visualRoot; ///< May be unset.
    Ref<TextLabel> _multiplierText;
    std::string _multiplierFormat = "+{0}";          ///< {0} is the sum.
    int _minValueForDisplay = 1;                     ///< A smaller sum hides the widget.
    Ref<StackedMultiplierListWidget> _tooltipObject; ///< May be unset.
    Ref<Transform> _tooltipParent;                   ///< Unset, this widget.
    bool _instantiateTooltip = true;                 ///< Else the tooltip object itself is filled and shown.
    std::vector<Shared<AddedScoreMultiplier>> _multipliers;
};

/// One row of the list: the value of one multiplier.
class ScoreMultiplierInfoWidget : public Component {
public:
    virtual void SetData(const Shared<AddedScoreMultiplier>& multiplier);

private:
    VORN_REFLECTED;

    Ref<AddedMultiplierWidget> _multiplier;
};

/// A row for a live event's multiplier: with the event's name, in the current language, and the time until it ends,
/// which it counts down. An event that has ended shows no time.
class EventScoreMultiplierWidget final : public ScoreMultiplierInfoWidget {
public:
    void SetData(const Shared<AddedScoreMultiplier>& multiplier) override;

private:
    VORN_REFLECTED;
    void Update() override;

    Ref<BaseLocalized> _eventNameLabel;
    Ref<UITimeIndicator> _timeIndicator; ///< May be unset.
    DateTime _expiry;                    ///< The minimum for none.
};

/// The rows of several multipliers, one to each, from the spawner's pool.
class StackedMultiplierListWidget final : public Component {
public:
    void SetData(AddedScoreMultipliers multipliers);

private:
    VORN_REFLECTED;

    Ref<UIElementSpawner> _spawner;
    Ref<ScoreMultiplierInfoWidget> _baseTemplate;
    Ref<ScoreMultiplierInfoWidget> _eventMultiplierTemplate;
    bool _deactivateOnEmpty = false;
    std::vector<Ref<ScoreMultiplierInfoWidget>> _instantiatedMultipliers;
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
