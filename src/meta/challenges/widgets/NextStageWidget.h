#pragma once

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "records/economy/Currency.h"

#include <functional>
#include <optional>

namespace VORN {
class CanvasGroup;
} // namespace VORN

namespace VORN::Tarnox {

class ChallengeInstanceData;
class ImageLoader;
class PriceDisplay;
class RichTextLocalized;
class UITimeIndicator;
class VORNButton;
struct PurchaseEventData;

/// A staged challenge's wait for its next stage, under its tiers: the stage to come, a countdown and a price that opens
/// it at once, falling with the time left. When a stage opens (paid for, or its time come at a showing) the stage's
/// name flies off and the challenge moves on. Its owner (the challenge widget) calls `Initialize` at each showing and
/// after each change of stage. Main thread only.
class NextStageWidget : public Component {
public:
    static constexpr const char* StageKey = "ui.challenge.stage";
    static constexpr const char* StageReadyKey = "ui.challengeCity.stage_ready";

    /// `challenge` may be null: the widget then hides. `onSkipStage` runs once the challenge has moved on.
    void Initialize(Shared<ChallengeInstanceData> challenge, std::function<void()> onSkipStage);
    /// Hides it, unless its stage is still flying off and this call does not come from that animation.
    void Deactivate(bool fromAnimation);

    bool IsAnimating() const { return _animating; }
    /// The price of opening the next stage now, fixed when the widget was drawn; empty without one.
    const std::optional<Currency>& SkipPrice() const { return _skipPrice; }

private:
    VORN_REFLECTED;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void AddSkipHandler();
    void Draw();
    void RemoveSkipHandlers();
    void HandleSkip();
    void HandleSkipResult(const PurchaseEventData& result);
    void HandleShortageClosed();
    /// Opens the next stage, whose time has come, for nothing.
    void OpenNextStage();
    /// Shows stage `nextStage` (counted from 1) flying off; the widget hides as it lands.
    void FlyStageOff(int nextStage);

    Shared<ChallengeInstanceData> _challengeInstance;
    Ref<SceneObject> _completed;                     ///< Shown once every stage is done; may be unset.
    Ref<SceneObject> _gated;                         ///< Shown while the next stage waits; may be unset.
    Ref<CanvasGroup> _nextStageIndicator;            ///< The stage's name that flies off as it opens; may be unset.
    Ref<RichTextLocalized> _nextStageIndicatorLabel; ///< May be unset.
    Ref<VORNButton> _skipButton;                     ///< May be unset.
    Ref<PriceDisplay> _priceDisplay;                 ///< May be unset.
    Ref<RichTextLocalized> _label;                   ///< "Stage n/m in"; may be unset.
    Ref<RichTextLocalized> _stageLabel;              ///< "Stage n"; may be unset.
    Ref<UITimeIndicator> _timeIndicator;             ///< May be unset.
    Ref<SceneObject> _animationTarget;  ///< Where the indicator flies to; unset leaves it in place as it fades.
    float _animationLength = 0;         ///< Real seconds of the flight; 0 or less is at once.
    float _animationDelay = 0;          ///< Real seconds before the flight starts; 0 or less starts it at once.
    AnimationCurve _moveAnimationCurve; ///< The flight's easing over its length; empty is linear.
    AnimationCurve _fadeAnimationCurve; ///< The fading's easing over its length; empty is linear.
    std::function<void()> _onSkipStage;
    TimeSpan _timeSpan; ///< The time left until the next stage when the widget was drawn.
    DateTime _endTime;  ///< Client local time at which the next stage opens.
    bool _animating = false;

    std::optional<Currency> _skipPrice; ///< Empty when the game data sets no price: the countdown shows alone.
    bool _skipPending = false;          ///< A skip was tapped in this frame.
    int _paidStage = 0;                 ///< The stage (counted from 1) that the last tap paid for.
    Vec3 _indicatorHome{};              ///< The indicator's own place, to start each flight from.
    bool _indicatorHomeKnown = false;
    Tween _animation;
};

} // namespace VORN::Tarnox
