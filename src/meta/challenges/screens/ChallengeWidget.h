#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "meta/challenges/screens/BaseChallengeWidget.h"

#include <vector>

namespace VORN {
class VerticalLayoutGroup;
} // namespace VORN

namespace VORN::Tarnox {

enum class AccessState;
class ChallengeCostWidget;
class ChallengeManager;
class ChallengePlayerWidget;
class DailyChallengeTierWidget;
class EliteChallengeExpander;
class EliteChallengeHeaderWidget;
class EliteChallengeJoinReminder;
class EliteChallengeTierWidget;
class NextStageWidget;
class PlayerIndicatorTooltip;
class ScrollListSnapping;
struct ChallengeGroup;
struct ChallengeMetaPlayer;

/// The running challenge's tier list inside its tab: the tiers with the highest on top, the player's own marker and
/// the competitors' markers, the climb from the last shown score to the current one, claims, and the cost row below.
/// The list is rebuilt from its templates on every display. Lives with its tab; main thread only.
class ChallengeWidget : public BaseChallengeWidget {
public:
    /// A tier that the climb still has to fill, with its share of the whole climb's time.
    struct ChallengeWidgetAnimatingTier {
        Ref<DailyChallengeTierWidget> TierWidget;
        float _animationWeight = 0;
    };

    void DisplayChallenge(Shared<ChallengeInstanceData> challengeInstance, Ref<Camera> renderCamera,
                          Ref<Transform> renderModelsRoot, bool accessEnabled) override;
    /// Places the competitors' markers once the frame's layout is final; a newer group replaces a pending one.
    void HandleChallengeGroupUpdated(Shared<ChallengeGroup> group);
    /// Refreshes the access row, after a claim or when the last reward view has closed.
    void RebuildUI();
    /// A tier's claim; `index` is within the current stage.
    void HandleClaimRewardClicked(int index);
    /// After the player paid for the next stage.
    void OnSkipStage();
    /// After the player joined the elite part through its header: the elite tiers open in the expander.
    void OnEnterEliteTiers();

    const std::vector<Ref<DailyChallengeTierWidget>>& TierWidgets() const { return _tierWidgets; }
    const Ref<ChallengePlayerWidget>& MeIndicator() const { return _meIndicator; }
    const std::vector<Ref<EliteChallengeTierWidget>>& EliteTierWidgets() const { return _eliteTierWidgets; }
    const Ref<EliteChallengeHeaderWidget>& EliteHeader() const { return _eliteHeaderWidget; }
    const Ref<EliteChallengeExpander>& EliteExpander() const { return _eliteExpanderWidget; }
    /// The bands [low, high) of tiers with these required scores, lowest first.
    static std::vector<std::pair<float, float>> ScoreBands(const std::vector<int>& requiredScores);

private:
    VORN_REFLECTED;

    void OnDisable() override;
    void RefreshUI(bool isAnimating);
    void ClearEntries();
    void ShowMeIndicator(bool animating);
    void AnimateProgress();
    void AnimateNextTier(float timePerWeight, float delay);
    void RefreshAccess();
    void MakeEliteTiers(const Ref<Transform>& parent);
    void UpdateNextStage(AccessState state);
    Routine DisplayGroup(Shared<ChallengeGroup> group);
    void PlaceCompetitors(const ChallengeGroup& group);
    void ToggleTooltip(const Shared<ChallengeMetaPlayer>& player, Ref<Transform> root);

    Ref<Transform> _contentRoot;
    Ref<DailyChallengeTierWidget> _tierWidgetTemplate;
    Ref<EliteChallengeTierWidget> _eliteTierWidgetTemplate;
    Ref<EliteChallengeHeaderWidget> _eliteHeaderWidgetTemplate;
    Ref<EliteChallengeExpander> _eliteExpanderWidgetTemplate;
    Ref<SceneObject> _eliteDescriptionWidgetTemplate;
    Ref<SceneObject> _eliteDividerWidgetTemplate;
    Ref<ChallengeCostWidget> _challengeCostWidget;
    Ref<VerticalLayoutGroup> _contentLayoutGroup;
    int32_t _paddingWithElite = 0;    ///< Top padding of the list with an elite part, in units; 0 or more.
    int32_t _paddingWithoutElite = 0; ///< Top padding of the list without one, in units; 0 or more.
    Ref<ScrollListSnapping> _scrollSnapping;
    Ref<PlayerIndicatorTooltip> _playerIndicatorTooltip;
    Ref<Transform> _eliteTooltipAnchor;
    float _animationDelay = 0;   ///< Seconds of real time before the climb starts; 0 or more.
    float _scrollStartDelay = 0; ///< Seconds before the list follows a climb over several tiers; 0 or more.
    float _minDuration = 0.5f;   ///< Seconds of the shortest climb; 0 or more.
    float _maxDuration = 2;      ///< Seconds of a climb over every tier; at least `_minDuration`.
    /// From 0 to 1 by the share of tiers that the climb covers; empty always takes the shortest climb.
    AnimationCurve _durationSelectionCurve;
    AnimationCurve _animationScrollCurve; ///< The list's easing as it follows the climb; empty is linear.
    AnimationCurve _playerMoveCurve;      ///< The own marker's easing; empty is linear.
    float _playerMoveDelay = 0.5f;        ///< Seconds the own marker waits after the climb starts; 0 or more.
    Ref<NextStageWidget> _nextStageWidget;

    Ref<ChallengePlayerWidget> _meIndicator;
    std::vector<Ref<DailyChallengeTierWidget>> _tierWidgets;
    std::vector<Ref<EliteChallengeTierWidget>> _eliteTierWidgets;
    Ref<EliteChallengeHeaderWidget> _eliteHeaderWidget;
    Ref<SceneObject> _eliteDividerWidget;
    Ref<EliteChallengeExpander> _eliteExpanderWidget;
    Ref<SceneObject> _eliteDescriptionWidget;
    Ref<EliteChallengeJoinReminder> _joinReminder; ///< One a list, reused by every rebuild.
    std::vector<std::pair<float, float>> _bands;   ///< Of `_tierWidgets`, in the same order.
    std::vector<ChallengeWidgetAnimatingTier> _animatingTiers;
    RoutineId _pendingDisplay{};
    bool _subscribedToRewardViews = false;
};

} // namespace VORN::Tarnox
