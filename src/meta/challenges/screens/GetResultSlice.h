#pragma once

#include "core/Math.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class ParticleSystem;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
class MenuCharacter;
class TopRunBracketVisuals;

/// Celebrates a finished tournament week whose reward was just collected: a tap to high-five, the character's
/// cheering, then the medal that flies to the front (or a check mark and encouragement without one) with the week,
/// score, bracket and country. Closing shows the rewards through the reward views, then goes back. The view
/// "ui_get_result_view", opened with a `GetResultStateInfo`. Delays run on real time.
class GetResultSlice : public Slice {
public:
    static constexpr std::string_view WeekKey = "ui.toprun.week";
    static constexpr std::string_view NoRewardsKey = "ui.toprun.topRunUnranked";
    static constexpr float ApproximateAnimationTime = 4.0f;
    static constexpr float AnimationLength = 2.5f;
    static constexpr float MedalTargetScale = 110.0f;
    static constexpr float MedalUndulateEvaluatorMultiplier = 100.0f;
    static constexpr float MedalUndulateEvaluationSpeed = 0.005f;
    static constexpr float MedalVerticalOffset = 200.0f;
    static constexpr float FlashMidPoint = 0.95f;

    void PrepareShow() override;
    void UpdateSlice() override;
    void DismissOverlay();
    void SpeedUp();
    void Close();

private:
    VORN_REFLECTED;

    Routine Celebrate();
    void SetupNextStep();
    void BringMedalToFront();
    void SetMedalRotation(float value);
    void HandleLastRewardShown();

    Ref<TextLabel> _score;
    Ref<TextLabel> _weekNumber;
    Ref<TextLabel> _rankingText;
    Ref<TextLabel> _countryText;
    Ref<MenuCharacter> _character;
    Ref<SceneObject> _overlay;
    Ref<SceneObject> _firstStepSpeedUpButton;
    Ref<SceneObject> _textGroup;
    Ref<SceneObject> _tapToHighFiveText;
    Ref<SceneObject> _objectFlairsGroup;
    Ref<SceneObject> _countryGroup;
    Ref<SceneObject> _encouragementLabel;
    Ref<SceneObject> _checkMark;
    Ref<Transform> _medalRoot;
    Ref<TopRunBracketVisuals> _bracketVisuals;
    Ref<ParticleSystem> _stars;
    Ref<SceneObject> _tapToCloseOverlay;
    AnimationCurve _medalRotationCurve;
    AnimationCurve _medalUndulateCurve;
    Ref<ImageLoader> _countryFlagImageLoader;

    bool _showMedal = false;
    Color _alphaColor{1, 1, 1, 1};
    float _medalUndulationEvaluator = 0;
    float _dismissDelayTime = 1;
    float _speedupDelayTime = 0.3f;
    double _currentTime = 0;
    Vec3 _medalRotation{0};
    Tween _floatTween;
    bool _spedUp = false;
    bool _closing = false;
    RewardList _pendingRewards;
    Ref<SceneObject> _medal;
};

} // namespace VORN::Tarnox
