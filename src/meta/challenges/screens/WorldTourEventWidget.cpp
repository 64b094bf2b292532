/*
 * Draws one challenge as a card and keeps it in step with the challenge manager. Manager events,
 * the stage countdown and the closing of the challenge's screen lead to EvaluateUntilSettled,
 * which works out a state through EvaluateState, stores it in _state and calls Redraw; Redraw then
 * fills the parts which that state needs. Notification badges take a path of their own and read
 * the stored _state, so a full refresh evaluates first. Initialize has to supply a challenge
 * before anything is drawn, and the drawing methods rely on their callers having checked that it
 * is not null.
 */
#include "meta/challenges/screens/WorldTourEventWidget.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfo.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "meta/challenges/screens/ChallengeTravelWidget.h"
#include "meta/challenges/screens/StateVisualsMap.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/dialogs/InfoPopupStateInfo.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/AnalyticsNavigationContext.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/WorldTourWidgetColorReceiver.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

#include <fmt/format.h>

namespace VORN::Tarnox {

namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

DateTime LocalNow() {
    return AppCore::Time().ClientLocalTime();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Switches the whole object that owns the component, not just the component. A Ref to a
// SceneObject picks the plain overload above instead.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component)
        component->Owner().SetActive(active);
}

// Callers pass providers that capture by value, so a provider depends neither on the caller's
// locals nor on the card itself, and a captured challenge stays alive with it.
void SetText(const Ref<RichTextLocalized>& label, BaseLocalized::TextProvider text) {
    if (label)
        label->SetText(std::move(text));
}

/// Binds a button to one handler of the card, never twice.
void Bind(const Ref<VORNButton>& button, WorldTourEventWidget* card, void (WorldTourEventWidget::*handler)()) {
    if (!button)
        return;
    // Removing the same pair first makes a repeated call harmless. OnUpdateChallengeNotifications
    // redraws the buttons without RemoveButtonHandlers, and one click would otherwise run the
    // handler twice.
    button->OnClick.Remove(card, handler);
    button->OnClick.Add(card, handler);
}

/// The city that a challenge without one of its own plays in.
std::string CityName(std::string_view targetCity) {
    // An empty name and DefaultCity both mean that the challenge has no city of its own; any other
    // name is used as it stands.
    const std::string city = targetCity.empty() || targetCity == ChallengeInstanceData::DefaultCity
                                 ? AppManagers::Cities().GetFeaturedOrBuiltIn()
                                 : std::string(targetCity);
    return LocalizationHelper::GetCityName(city);
}
} // namespace

// May be called again to show another challenge: the old subscriptions go first. A null challenge
// leaves the card unsubscribed, and the refresh methods then return without drawing.
void WorldTourEventWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance, Delegate<> onActionCallback) {
    Unbind();
    _challengeInstance = std::move(challengeInstance);
    _onActionCallback = std::move(onActionCallback);
    // Cleared before the first evaluation, since EvaluateState would otherwise treat the new
    // challenge as open and pass over its gate.
    _challengeOpened = false;
    if (!_challengeInstance)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    // Mended: a challenge that the game data no longer describes has no UI data; the card then keeps its own looks.
    _uiData = challenges.GetChallengeUIData(_challengeInstance->ChallengeID);
    if (_colorReceiver && _uiData && !_uiData->HeaderColorSchema.empty())
        _colorReceiver->ApplySchema(_uiData->HeaderColorSchema);
    if (_challengeImageLoader)
        _challengeImageLoader->Request(ChallengeUIHelper::GetEventWidgetIconId(*_challengeInstance));

    // The first evaluation may itself advance a stage. It runs before the subscriptions below, so
    // the card does not hear the updates it causes here.
    DoFullRefresh();

    // Tells Unbind that there are subscriptions to take back; each Add below needs its RemoveAll
    // there.
    _bound = true;
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, &WorldTourEventWidget::DoFullRefresh);
    challenges.OnEliteChallengeJoined.Add(this, &WorldTourEventWidget::OnEliteChallengeJoined);
    challenges.OnChallengeUpdated.Add(this, &WorldTourEventWidget::Refresh);
    challenges.OnUpdateChallengeNotifications.Add(this, &WorldTourEventWidget::OnUpdateChallengeNotifications);
    challenges.OnChallengeGroupUpdated.Add(this, &WorldTourEventWidget::HandleChallengeGroupUpdated);
}

void WorldTourEventWidget::Unbind() {
    // Clears the flag and tests its old value in one step, so a second call, or a call on a card
    // that was never bound, does not reach the managers.
    if (!std::exchange(_bound, false))
        return;
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnEliteChallengeJoined.RemoveAll(this);
    challenges.OnChallengeUpdated.RemoveAll(this);
    challenges.OnUpdateChallengeNotifications.RemoveAll(this);
    challenges.OnChallengeGroupUpdated.RemoveAll(this);
}

// Takes back both kinds of subscription, those on buttons and countdown and those on the managers,
// so that none of them can call a destroyed card.
void WorldTourEventWidget::OnDestroy() {
    RemoveButtonHandlers();
    Unbind();
    if (_travelWidget)
        _travelWidget->Dismiss();
}

void WorldTourEventWidget::Update() {
    // The timer shows the time left when told; a card on screen tells it once a second.
    if (!_timer || !_challengeInstance || !_timer->Owner().ActiveInHierarchy())
        return;
    // Counts only while the timer is visible, because the check above returns first for a hidden
    // one.
    _sinceTimerShown += Time::UnscaledDeltaTime();
    if (_sinceTimerShown < 1)
        return;
    // Starts again from zero and drops the surplus. With frames of 0.4 seconds the sum runs 0.4,
    // 0.8, 1.2, so the third frame tells the timer and the extra 0.2 is lost.
    _sinceTimerShown = 0;
    _timer->SetTargetTime(_challengeInstance->EndDate);
}

// Needs a challenge to be set; the caller checks for null.
Shared<ChallengeInstanceData> WorldTourEventWidget::RelatedChallenge() const {
    return AppManagers::Challenges().GetChallenge(_challengeInstance->RelatedChallenge);
}

// State.

EventState WorldTourEventWidget::EvaluateState() {
    // The first matching test wins, so the order of the tests is the priority of the states.
    // Besides choosing a state this can change the challenge: a gate whose time has run out is
    // advanced here, and RefreshNeed asks the caller to evaluate again.
    ChallengeManager& challenges = AppManagers::Challenges();
    ChallengeInstanceData& challenge = *_challengeInstance;
    if (!challenge.AccessRequirementsMet())
        return EventState::Locked;
    const EliteChallengeStatus elite = challenges.GetEliteChallengeStatus(challenge);
    // Tested before completion, so a challenge that is complete and claimed still shows as Elite
    // while its elite part can be joined or has a reward waiting.
    if (elite == EliteChallengeStatus::Eligible || challenge.HasUnclaimedEliteReward())
        return EventState::Elite;
    if (challenges.IsCompleteAndClaimed(challenge))
        return EventState::Completed;
    // Both conditions are needed. A challenge that no longer runs but leaves nothing to claim goes
    // on to the access tests below.
    if (!challenges.IsRunning(challenge) && challenges.NeedsToClaimPreviousChallenge(_challengeInstance))
        return EventState::Ended;
    // An opened challenge skips the gate, so no stage is advanced from here while its screen is
    // up. Eligible has already returned above, which leaves Joined as the one status that matters:
    // joined with no unclaimed reward gives Elite, joined with one gives InProgress, and so does
    // any other status.
    if (challenges.GetAccessState(challenge) != AccessState::Gated || _challengeOpened)
        return challenge.HasUnclaimedReward() || elite != EliteChallengeStatus::Joined ? EventState::InProgress
                                                                                       : EventState::Elite;
    // The gate holds while time remains; at zero or below the next stage is asked for.
    if (challenge.GetNextGroupRemainingTime(LocalNow()).TotalSeconds() > 0)
        return EventState::Gated;
    // Mended: a stage that cannot advance (the last one) used to be asked again for ever; it stays gated.
    return challenges.IncreaseChallengeGroup(challenge) ? EventState::RefreshNeed : EventState::Gated;
}

// The one place that writes _state. Without a challenge, or when called from inside its own
// evaluation, it does nothing.
void WorldTourEventWidget::EvaluateUntilSettled() {
    if (!_challengeInstance || _evaluating)
        return;
    // An update raised by a stage's advance comes back here through the subscriptions and is
    // dropped. Nothing is lost, since the loop evaluates again after an advance and Redraw
    // follows.
    _evaluating = true;
    // Each pass that asks again has moved the challenge one stage on, so the stages bound the passes.
    EventState state = EvaluateState();
    // With a highest group id of 2 the passes are 0, 1 and 2, so at most three evaluations follow
    // the first.
    for (int pass = 0; state == EventState::RefreshNeed && pass <= _challengeInstance->GetHighestGroupId(); ++pass)
        state = EvaluateState();
    // If the passes run out the card settles on Gated, so _state never holds RefreshNeed when
    // Redraw reads it.
    _state = state == EventState::RefreshNeed ? EventState::Gated : state;
    _evaluating = false;
    Redraw();
}

// The state comes first because UpdateNotifications uses it to decide whether the challenge counts
// as seen. The narrower handlers below redraw without touching the badges.
void WorldTourEventWidget::DoFullRefresh() {
    EvaluateUntilSettled();
    UpdateNotifications();
}

// Both arguments are ignored: an update of any challenge makes this card evaluate again.
void WorldTourEventWidget::Refresh(std::string /*challengeId*/, RewardState /*rewardState*/) {
    EvaluateUntilSettled();
}

// Compares ids rather than pointers, so another instance of the same challenge also counts.
void WorldTourEventWidget::HandleChallengeGroupUpdated(Shared<ChallengeInstanceData> challenge) {
    if (challenge && _challengeInstance && challenge->ChallengeID == _challengeInstance->ChallengeID)
        EvaluateUntilSettled();
}

void WorldTourEventWidget::OnEliteChallengeJoined(Shared<ChallengeInstanceData> /*challenge*/) {
    EvaluateUntilSettled();
}

// Runs when the stage countdown ends, which gives EvaluateState the chance to advance the gate.
void WorldTourEventWidget::TimeExpired() {
    EvaluateUntilSettled();
}

void WorldTourEventWidget::OnUpdateChallengeNotifications() {
    if (!_challengeInstance)
        return;
    // Redraws badges and buttons from the state last evaluated; the state itself is not worked out
    // again here.
    UpdateNotifications();
    ShowButtonsPart();
}

// The flag is written before evaluating because EvaluateState reads it. Opening only stops the
// countdown; closing evaluates at once, so a gate that ran out in the meantime is dealt with then.
void WorldTourEventWidget::ChallengeOpened(bool open) {
    _challengeOpened = open;
    if (_stageGatedTime)
        _stageGatedTime->UpdateTimer = !open;
    if (!open)
        EvaluateUntilSettled();
}

// Drawing.

void WorldTourEventWidget::Redraw() {
    // A copy of the shared pointer, so the text providers keep this challenge even if the card is
    // bound to another one later.
    const Shared<ChallengeInstanceData> challenge = _challengeInstance;
    SetText(_tittleText, [challenge] { return ChallengeUIHelper::GetChallengeTitle(*challenge); });
    SetSubtitle();
    if (_timer) {
        const bool running = AppManagers::Challenges().IsRunning(*challenge);
        _timer->Owner().SetActive(running);
        if (running)
            _timer->SetTargetTime(challenge->EndDate);
        // The timer has just been told its target, so Update waits a full second before telling it
        // again.
        _sinceTimerShown = 0;
    }
    SetActive(_commonVisuals, true);

    // Hides every state's visuals first and shows the matching ones at the end. In a single pass,
    // a root listed under two states could be shown by one entry and hidden again by a later one.
    for (const StateVisualsMap& visuals : _stateVisuals)
        SetActive(visuals.StateVisualsRoot, false);
    // Each state binds just the buttons it uses, so the handlers of the state before must go
    // first.
    RemoveButtonHandlers();

    switch (_state) {
    case EventState::Locked: ShowLockedPart(); break;
    case EventState::InProgress:
        ShowScorePart();
        ShowRewardsPart();
        ShowButtonsPart();
        break;
    case EventState::Gated: ShowGatedPart(); break;
    case EventState::Completed:
    case EventState::Elite:
    case EventState::Ended:
        ShowScorePart();
        ShowButtonsPart();
        break;
    case EventState::RefreshNeed: break;
    }

    for (const StateVisualsMap& visuals : _stateVisuals)
        if (visuals.State == _state)
            SetActive(visuals.StateVisualsRoot, true);
}

// Takes off this card's handlers only. The countdown's handler goes too, so a countdown left from
// a gated state no longer triggers an evaluation.
void WorldTourEventWidget::RemoveButtonHandlers() {
    for (const Ref<VORNButton>& button :
         {_missionsButton, _offersButton, _infoButton, _viewButton, _claimButton, _joinButton})
        if (button)
            button->OnClick.RemoveAll(this);
    if (_stageGatedTime)
        _stageGatedTime->OnTimeExpired.RemoveAll(this);
}

void WorldTourEventWidget::SetSubtitle() {
    if (!_subTitleText)
        return;
    const Shared<ChallengeInstanceData> challenge = _challengeInstance;
    // A subtitle key in the UI data takes precedence over the city. The key is resolved with the
    // set entry that is current when the provider runs.
    if (_uiData && !_uiData->HeaderSubTitleKey.empty()) {
        SetText(_subTitleText, [challenge, key = _uiData->HeaderSubTitleKey] {
            return Texts().GetString(LocalizationHelper::GetChallengeKey(challenge->CurrentSetEntryID, key));
        });
        return;
    }
    SetText(_subTitleText, [challenge] { return CityName(challenge->TargetCity); });
}

void WorldTourEventWidget::ShowLockedPart() {
    SetActive(_buttonsGroupRoot, false);
    SetActive(_statsTableRoot, false);
    const Shared<ChallengeInstanceData> challenge = _challengeInstance;
    // A challenge without requirements is shown with a multiplier of 0.
    const float multiplier =
        challenge->Requirements ? static_cast<float>(challenge->Requirements->GetRequiredMultiplier()) : 0;
    SetText(_unlockText, [challenge, multiplier] {
        return Texts().FormatString(ChallengeLockedKey, multiplier, ChallengeUIHelper::GetChallengeTitle(*challenge));
    });
    if (_unlockValueText)
        _unlockValueText->SetText(fmt::format("{}", multiplier));

    // These three buttons are bound for the locked state alone; the next Redraw takes their
    // handlers off.
    Bind(_missionsButton, this, &WorldTourEventWidget::HandleOnClickMissions);
    Bind(_offersButton, this, &WorldTourEventWidget::HandleOnClickOffers);
    Bind(_infoButton, this, &WorldTourEventWidget::HandleOnClickInfo);
    const std::string bundle = AppManagers::Challenges().GetActiveBundleId();
    // Offers show only when there is an active bundle and the shop knows it as a promotion
    // product.
    SetActive(_offersButton, !bundle.empty() && AppManagers::Shop().IsPromotionProduct(bundle));
}

void WorldTourEventWidget::ShowScorePart() {
    SetActive(_statsTableRoot, true);
    // Every behaviour other than Sum is labelled as a high score.
    const bool sum = _challengeInstance->SuccessBehaviour == ChallengeSuccessBehaviour::Sum;
    SetText(_statsTitleText, [sum] { return Texts().GetString(sum ? TotalScoreKey : HighScoreKey); });
    if (_scoreText)
        _scoreText->SetText(LocalizationExtensions::ToFormattedNumber(_challengeInstance->CurrentScore));
}

void WorldTourEventWidget::ShowRewardsPart() {
    const ChallengeInstanceData& challenge = *_challengeInstance;
    const std::vector<int> unclaimed = challenge.GetUnclaimedExclusiveTierIndex();
    // An unclaimed exclusive tier goes before the next locked one; when there are several, the
    // last in the list is shown.
    const int tierIndex = unclaimed.empty() ? challenge.GetLockedTierIndex() : unclaimed.back();
    const ChallengeInstanceData::Tiers tiers = challenge.GetCurrentRewards();
    const int total = challenge.GetTotalTiers();
    // Covers an empty list as well as an index outside it, so the indexing below stays in range.
    // Neither rewards container shows then.
    if (tiers.empty() || tierIndex < 0 || tierIndex >= std::ssize(tiers)) {
        SetActive(_regularRewardsContainerRoot, false);
        SetActive(_finalRewardContainerRoot, false);
        return;
    }

    // The final reward appears only for the last tier of the last stage: with 5 tiers, index 4
    // gives 4 + 1 == 5. Unstaged challenges use the regular layout even for their last tier.
    if (challenge.IsStagedChallenge() && challenge.IsLastStage() && tierIndex + 1 == total) {
        SetActive(_regularRewardsContainerRoot, false);
        SetActive(_finalRewardContainerRoot, true);
        // Only the first reward of the last tier is shown. Each step to it may be missing, which
        // hides the widget and leaves the text empty.
        const Shared<RewardTierData>& last = tiers.back();
        const Shared<RewardItemData> reward = last && !last->Rewards.empty() && last->Rewards.front()
                                                  ? RewardsManager::GetAvailableReward(*last->Rewards.front())
                                                  : nullptr;
        SetActive(_finalRewardWidget, reward != nullptr);
        if (reward && _finalRewardWidget)
            _finalRewardWidget->SetData(*reward);
        SetText(_finalRewardText, [reward] { return reward ? RewardsManager::GetLocalizedRewardName(*reward) : ""; });
        return;
    }

    SetActive(_regularRewardsContainerRoot, true);
    SetActive(_finalRewardContainerRoot, false);
    // The index counts from zero and the label from one: index 2 of 5 tiers reads "3/5".
    if (_tierCountText)
        _tierCountText->SetText(fmt::format("{}/{}", tierIndex + 1, total));
    const Shared<RewardTierData>& tier = tiers[static_cast<size_t>(tierIndex)];
    // Goes by widgets, not rewards. With 3 widgets and 2 rewards the third widget hides; rewards
    // beyond the last widget are not drawn.
    for (size_t index = 0; index < _rewardWidgets.size(); ++index) {
        const Ref<ModularRewardWidget>& widget = _rewardWidgets[index];
        if (!widget)
            continue;
        const Shared<RewardWithFallback> reward = tier && index < tier->Rewards.size() ? tier->Rewards[index] : nullptr;
        const Shared<RewardItemData> available = reward ? RewardsManager::GetAvailableReward(*reward) : nullptr;
        widget->Owner().SetActive(available != nullptr);
        if (available)
            widget->SetData(*available);
    }
}

void WorldTourEventWidget::ShowButtonsPart() {
    // Redraw does not come here when locked, but OnUpdateChallengeNotifications does, and must not
    // bring the buttons back.
    if (_state == EventState::Locked) {
        SetActive(_buttonsGroupRoot, false);
        return;
    }
    SetActive(_buttonsGroupRoot, true);
    ChallengeManager& challenges = AppManagers::Challenges();
    const ChallengeInstanceData& challenge = *_challengeInstance;

    // Joining the elite part replaces the other choices, so view, claim and travel hide.
    if (challenges.GetEliteChallengeStatus(challenge) == EliteChallengeStatus::Eligible) {
        SetActive(_claimButton, false);
        SetActive(_travelWidget, false);
        SetActive(_viewButton, false);
        SetActive(_joinButton, true);
        // Join, claim and view share one handler: each opens the challenge's screen, and nothing
        // is joined or claimed on the card itself.
        Bind(_joinButton, this, &WorldTourEventWidget::HandleOnClickView);
        return;
    }

    // The default challenge and an ended one offer no travel.
    const bool travelAllowed = !challenge.Default && _state != EventState::Ended;
    if (challenges.HasUnclaimedExclusiveRewards(challenge)) {
        SetActive(_viewButton, false);
        SetActive(_joinButton, false);
        SetActive(_claimButton, true);
        Bind(_claimButton, this, &WorldTourEventWidget::HandleOnClickView);
        SetActive(_travelWidget, travelAllowed);
    } else {
        SetActive(_joinButton, false);
        SetActive(_claimButton, false);
        SetActive(_viewButton, true);
        Bind(_viewButton, this, &WorldTourEventWidget::HandleOnClickView);
        SetActive(_travelWidget, travelAllowed);
        // The view button has two looks, one for standing beside the travel option and one for
        // standing alone; exactly one of them is active.
        SetActive(_viewMultipleOptionVisuals, travelAllowed);
        SetActive(_viewSingleOptionVisuals, !travelAllowed);
    }

    if (travelAllowed && _travelWidget) {
        _travelWidget->Initialize(_challengeInstance, false, ViewConfigIds::UiWorldTourView);
        _travelWidget->UpdateVisuals(challenges.GetAccessState(challenge));
    }
}

void WorldTourEventWidget::ShowGatedPart() {
    ShowScorePart();
    ShowButtonsPart();
    const ChallengeInstanceData& challenge = *_challengeInstance;
    // Group ids count from zero, so adding 1 gives the number of the last seen stage and adding 2
    // that of the next. With last seen id 0 and highest id 2 the text gets 2 and 3.
    const int stage = challenge.LastSeenGroupId + 2;
    const int lastStage = challenge.GetHighestGroupId() + 1;
    const DateTime now = LocalNow();
    // The updater wants a moment, not a duration. The same now serves both terms, so no time slips
    // in between them.
    const DateTime target = now + challenge.GetNextGroupRemainingTime(now);
    SetText(_stageGatedText,
            [stage, lastStage] { return Texts().FormatString(ChallengeStageGatedKey, stage, lastStage); });
    if (_stageGatedTime) {
        _stageGatedTime->Init(target, true, {}, true, true);
        _stageGatedTime->OnTimeExpired.RemoveAll(this);
        _stageGatedTime->OnTimeExpired.Add(this, &WorldTourEventWidget::TimeExpired);
    }
}

// Notifications.

void WorldTourEventWidget::UpdateNotifications() {
    if (!_challengeInstance)
        return;
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    const std::string& id = _challengeInstance->ChallengeID;
    for (const Ref<BreadcrumbNotificationNode>& node : _notificationNodes) {
        if (!node)
            continue;
        // A locked card leaves its challenge unseen and keeps the new-access notification, so both
        // are still there when it unlocks.
        if (_state != EventState::Locked) {
            if (ChallengeModel* model = AppManagers::Challenges().Model())
                model->MarkAsSeen(*_challengeInstance, true);
            notifications.RemoveNotification(fmt::format("challenge.newChallengeAccess.{}", id),
                                             UINotificationType::Generic);
        }
        std::string path = fmt::format("challenge.action.{}", id);
        // The badge follows the related challenge when this one has no active notification: with
        // id "a" and related "b" the path becomes "challenge.action.b", whether or not that one is
        // active.
        if (!notifications.IsNotificationActive(path, false) && !_challengeInstance->RelatedChallenge.empty())
            path = fmt::format("challenge.action.{}", _challengeInstance->RelatedChallenge);
        // The node has to know its path before it checks for notifications.
        node->SetPath(std::move(path));
        node->CheckForNotifications();
    }
}

// Buttons.

void WorldTourEventWidget::HandleOnClickView() {
    if (!_challengeInstance)
        return;
    const Shared<ChallengeInstanceData> related = RelatedChallenge();
    _stateInfo = ChallengeStateInfo::From(*_challengeInstance, related.get(), true);
    // Set before the callback and the navigation, so an evaluation during either already treats
    // the challenge as open. ChallengeOpened(false) ends this.
    _challengeOpened = true;
    if (_stageGatedTime)
        _stageGatedTime->UpdateTimer = false;
    _onActionCallback();
    UIManager::Navigation().QueueNavigation(AnalyticsNavigationContext::Build(
        ViewConfigIds::UiGenericChallengePopupView, _challengeInstance->ChallengeID, _stateInfo));
}

void WorldTourEventWidget::HandleOnClickInfo() {
    if (!_challengeInstance)
        return;
    // A copy, because the list is moved into the popup and the UI data must keep its own. Without
    // UI data the popup gets an empty list.
    std::vector<InfoPopupItemData> items = _uiData ? _uiData->InfoPopupItems : std::vector<InfoPopupItemData>();
    UIManager::Navigation().QueueNavigation(
        ViewConfigIds::UiInfoPopupView,
        InfoPopupStateInfo::Build(std::string(ChallengeHowToPlayKey),
                                  ChallengeUIHelper::GetHeaderIconId(*_challengeInstance), std::move(items)));
}

void WorldTourEventWidget::HandleOnClickOffers() {
    // Looked up again at the click, as the active bundle may have changed since the button was
    // drawn. Without a promotion for it the click does nothing.
    const std::string bundle = AppManagers::Challenges().GetActiveBundleId();
    const Shared<ScheduledPromotionData> promotion =
        bundle.empty() ? nullptr : AppManagers::Shop().FindPromotionOf(bundle);
    if (!promotion)
        return;
    // The action may be empty, so it is tested before it is called.
    if (const PromotionsHelper::Action open =
            PromotionsHelper::GetAction(nullptr, CallToActionType::OpenPopup, nullptr, promotion, false))
        open();
}

void WorldTourEventWidget::HandleOnClickMissions() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMissionsView);
}

// Lists the scene references; runtime state such as _state, _bound and the challenge stays out.
VORN_REFLECT(WorldTourEventWidget, Component) {
    FIELDS(_colorReceiver, _commonVisuals, _stateVisuals, _notificationNodes, _tittleText, _subTitleText,
           _challengeImageLoader, _timer, _buttonsGroupRoot, _unlockText, _unlockValueText, _offersButton,
           _missionsButton, _infoButton, _rewardWidgets, _tierCountText, _regularRewardsContainerRoot,
           _finalRewardContainerRoot, _finalRewardWidget, _finalRewardText, _statsTableRoot, _statsTitleText,
           _scoreText, _stageGatedText, _stageGatedTime, _viewButton, _viewSingleOptionVisuals,
           _viewMultipleOptionVisuals, _claimButton, _joinButton, _travelWidget);
    METHOD(HandleOnClickView);
    METHOD(HandleOnClickInfo);
    METHOD(HandleOnClickOffers);
    METHOD(HandleOnClickMissions);
}

} // namespace VORN::Tarnox
