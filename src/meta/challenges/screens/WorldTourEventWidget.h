#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "meta/challenges/screens/StateVisualsMap.h"
#include "records/challenges/RewardTierData.h"
#include <string>
#include <string_view>
#include <vector>

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class BreadcrumbNotificationNode;
class ChallengeInstanceData;
class ChallengeTravelWidget;
class ImageLoader;
class ModularRewardWidget;
class RichTextLocalized;
class UITimeIndicator;
class UITimeUpdater;
class VORNButton;
class WorldTourWidgetColorReceiver;
struct ChallengeStateInfo;
struct ChallengeUIData;

/// One card of the world tour: a challenge's title, timer, score, current tier, unlock requirement or stage
/// countdown, and its buttons (view, claim, join, travel). It picks one of seven states from the challenge's progress,
/// elite part, dates and access, and keeps itself current by listening to the challenge manager until destroyed.
/// Made and destroyed by `WorldTourSlice`. Main thread only.
class WorldTourEventWidget final : public Component {
public:
    static constexpr std::string_view HighScoreKey = "ui.run.highScore";
    static constexpr std::string_view TotalScoreKey = "ui.challenge.totalScore";
    static constexpr std::string_view ChallengeLockedKey = "ui.challenge.access_locked";
    static constexpr std::string_view ChallengeHowToPlayKey = "ui.event_info_popup.how_to_play";
    static constexpr std::string_view ChallengeStageGatedKey = "ui.challengeCity.stage_ready";

    /// Binds the card to the challenge; `onActionCallback` runs whenever the card opens its challenge.
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, Delegate<> onActionCallback = {});
    /// Whether the challenge's screen, opened from this card, is still open. While it is, a gated challenge shows
    /// as in progress and its countdown rests.
    void ChallengeOpened(bool open);

    // Refresh entry points.
    void DoFullRefresh();
    void Refresh(std::string challengeId, RewardState rewardState);
    void HandleChallengeGroupUpdated(Shared<ChallengeInstanceData> challenge);
    void OnEliteChallengeJoined(Shared<ChallengeInstanceData> challenge);
    void OnUpdateChallengeNotifications();
    void TimeExpired();

    // Buttons.
    void HandleOnClickView();
    void HandleOnClickInfo();
    void HandleOnClickOffers();
    void HandleOnClickMissions();

    EventState State() const { return _state; }
    const Shared<ChallengeInstanceData>& Challenge() const { return _challengeInstance; }
    bool IsChallengeOpened() const { return _challengeOpened; }
    /// The payload of the last opening; null before one.
    const Shared<ChallengeStateInfo>& LastStateInfo() const { return _stateInfo; }

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    void Update() override;
    EventState EvaluateState();
    void EvaluateUntilSettled();
    void Redraw();
    void SetSubtitle();
    void ShowLockedPart();
    void ShowScorePart();
    void ShowRewardsPart();
    void ShowButtonsPart();
    void ShowGatedPart();
    void UpdateNotifications();
    void RemoveButtonHandlers();
    void Unbind();
    Shared<ChallengeInstanceData> RelatedChallenge() const;

    Ref<WorldTourWidgetColorReceiver> _colorReceiver; ///< May be unset.
    Ref<SceneObject> _commonVisuals;
    std::vector<StateVisualsMap> _stateVisuals;
    std::vector<Ref<BreadcrumbNotificationNode>> _notificationNodes;
    Ref<RichTextLocalized> _tittleText;
    Ref<RichTextLocalized> _subTitleText;
    Ref<ImageLoader> _challengeImageLoader;
    Ref<UITimeIndicator> _timer; ///< May be unset.
    Ref<SceneObject> _buttonsGroupRoot;
    Ref<RichTextLocalized> _unlockText;
    Ref<TextLabel> _unlockValueText;
    Ref<VORNButton> _offersButton;
    Ref<VORNButton> _missionsButton;
    Ref<VORNButton> _infoButton;
    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<TextLabel> _tierCountText;
    Ref<SceneObject> _regularRewardsContainerRoot;
    Ref<SceneObject> _finalRewardContainerRoot;
    Ref<ModularRewardWidget> _finalRewardWidget;
    Ref<RichTextLocalized> _finalRewardText;
    Ref<SceneObject> _statsTableRoot;
    Ref<RichTextLocalized> _statsTitleText;
    Ref<TextLabel> _scoreText;
    Ref<RichTextLocalized> _stageGatedText;
    Ref<UITimeUpdater> _stageGatedTime;
    Ref<VORNButton> _viewButton;
    Ref<SceneObject> _viewSingleOptionVisuals;
    Ref<SceneObject> _viewMultipleOptionVisuals;
    Ref<VORNButton> _claimButton;
    Ref<VORNButton> _joinButton;
    Ref<ChallengeTravelWidget> _travelWidget;

    EventState _state = EventState::Locked;
    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeUIData> _uiData;
    bool _challengeOpened = false;
    Delegate<> _onActionCallback;
    Shared<ChallengeStateInfo> _stateInfo;
    bool _bound = false;
    bool _evaluating = false;   ///< A stage's advance raises an update that must not evaluate again inside.
    float _sinceTimerShown = 0; ///< Real seconds since the timer was last told the time left.
};

} // namespace VORN::Tarnox
