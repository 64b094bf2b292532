/*
 * Drives the achievements list, its ordinary and trophy rows, the reward view opened by a row's
 * collect button, and the bobbing key of that view. The list keeps its own sorted copy of the
 * achievements and hands them to recycled rows, so a row must be able to switch from one
 * achievement to another at any time. A collect press travels from the row to the list as an
 * event; the list opens the reward view with a copy of the reward and the achievement itself.
 * Nothing is paid at that point: the view steps through its bag states and calls the manager only
 * on the final tap. Widget references are tested before use, so a template may leave many of them
 * unassigned.
 */
#include "meta/events/achievements/screens/AchievementScreens.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/RewardItemData.h"
#include "records/events/TrophiesModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/Localized.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {
namespace {

// Takes a null reference quietly, so callers can pass optional template parts and vector entries
// without testing them first.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetColor(const Ref<Image>& image, Color color) {
    if (image)
        image->SetColor(color);
}

// Tier 0 and any value outside 1 to 3 give bronze.
const char* TierWord(int tier) {
    switch (tier) {
    case 1: return "silver";
    case 2: return "gold";
    case 3: return "diamond";
    default: return "bronze";
    }
}

bool IsFacebookConnected() {
    return AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook);
}

} // namespace

// A row.

void AchievementWidget::OnCreate() {
    UIRecycleScrollingElement::OnCreate();
    if (_collectButton)
        _collectButton->OnClick.Add(this, &AchievementWidget::HandleCollect);
}

// Binds the row to an achievement, either as a fresh start or as an update of the one it already
// shows. Only an update can play the tier-up glow. A null achievement leaves the row as it was.
void AchievementWidget::BuildAchievement(Shared<Achievement> achievement) {
    if (!achievement)
        return;
    // A first binding or a different type means the row was recycled. The tier is then just
    // remembered, because a difference from the former achievement's tier is no progress and must
    // not glow.
    if (!_achievement || _achievement->Type() != achievement->Type()) {
        _achievement = std::move(achievement);
        _lastTier = _achievement->CurrentTier;
        UpdateInfo();
        UpdateBadge();
        return;
    }
    _achievement = std::move(achievement);
    UpdateInfo();
    // Comes after UpdateInfo, which switches the glow off; started any earlier, the glow would be
    // hidden at once. Going from tier 1 to 2, UpdateInfo ticks markers 0 and 1, and the glow then
    // plays over marker 1, the tier just finished.
    if (_achievement->CurrentTier != _lastTier) {
        const int previous = _lastTier;
        _lastTier = _achievement->CurrentTier;
        // The old tier is used as an index, so it is checked at both ends: _lastTier starts at -1,
        // and a template may have fewer markers than there are tiers.
        if (_glowFade && previous >= 0 && previous < std::ssize(_tierCompletedMarkers) &&
            _tierCompletedMarkers[previous]) {
            _glowFade->Owner().SetActive(true);
            _glowFade->SetPosition(_tierCompletedMarkers[previous]->GetTransform().Position());
            if (_glowFadeAnimator)
                _glowFadeAnimator->SetTrigger(CanGlowFadeOut);
        }
    }
    UpdateBadge();
}

// Needs _achievement to be set, which BuildAchievement ensures before calling it.
void AchievementWidget::UpdateBadge() {
    if (!_notificationBadge)
        return;
    const std::string path = _achievement->NotificationPath();
    const bool active = AppManagers::InGameNotifications().IsNotificationActive(path, true);
    _notificationBadge->Owner().SetActive(active);
    if (active)
        _notificationBadge->SetPath(path);
}

void AchievementWidget::CleanupElement() {
    if (_achievement && AppManagers::InGameNotifications().IsNotificationActive(_achievement->NotificationPath(), true))
        UIRecycleScrollingElement::CleanupElement();
}

// Draws what both kinds of row have in common and returns whether the caller should go on to the
// state-specific part. It first switches off whatever an earlier use of the row may have left on;
// the Show methods then turn on only what the current state needs. Needs a non-null _achievement.
bool AchievementWidget::UpdateSharedInfo() {
    const Achievement& achievement = *_achievement;
    if (_glowFade)
        _glowFade->Owner().SetActive(false);
    SetActive(_socialLock, false);
    if (_connectButton)
        _connectButton->Owner().SetActive(false);
    if (_collectButton)
        _collectButton->Owner().SetActive(false);
    if (_iconAnimator)
        _iconAnimator->SetEnabled(false);
    const std::string type = achievement.Type();
    if (_titleText)
        _titleText->SetText([type] { return LocalizationHelper::GetAchievementTitle(type); });
    // The index is capped at the last sprite: with four sprites, tier 4 shows sprite 3. The
    // rotation is reset as well, so a recycled row does not keep a turned icon.
    if (_currentTierIcon && !_tierSprites.empty()) {
        _currentTierIcon->SetSprite(_tierSprites[std::min<size_t>(achievement.CurrentTier, _tierSprites.size() - 1)]);
        _currentTierIcon->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    }
    // Exactly the current tier glows, while the tiers below it are ticked. At tier 2, marker 2
    // glows and markers 0 and 1 are ticked; once the tier equals the number of markers, all are
    // ticked and none glows.
    for (int i = 0; i < std::ssize(_tierGlowMarkers); ++i)
        SetActive(_tierGlowMarkers[i], i == achievement.CurrentTier);
    for (int i = 0; i < std::ssize(_tierCompletedMarkers); ++i)
        SetActive(_tierCompletedMarkers[i], i < achievement.CurrentTier);
    // A tier already completed gets past the lock, so its reward can still be collected without a
    // Facebook connection.
    if (achievement.RequiresFacebook() && !IsFacebookConnected() && !achievement.IsTierCompleted()) {
        SetActive(_socialLock, true);
        if (_connectButton)
            _connectButton->Owner().SetActive(true);
        return false;
    }
    SetActive(_checkmark, achievement.IsAchievementCompleted());
    SetActive(_sparkles, achievement.IsTierCompleted() || achievement.IsLastTier());
    // The group stays until the whole achievement is done, whereas the bar itself goes as soon as
    // the current tier is reached and its reward is waiting.
    SetActive(_progressBarGroup, !achievement.IsAchievementCompleted());
    if (_progressBar)
        _progressBar->Owner().SetActive(!achievement.IsTierCompleted());
    if (!achievement.IsAchievementCompleted()) {
        if (_progressBar)
            _progressBar->SetValueNormalized(achievement.ProgressRatio, true);
        if (_progressText)
            _progressText->SetText(Format("{0}/{1}", achievement.Progress, achievement.Goal));
        if (_keyRewardText && achievement.NextReward)
            _keyRewardText->SetText(Format("{0}", achievement.NextReward->Value));
    }
    return true;
}

void AchievementWidget::UpdateDescription() {
    const Achievement& achievement = *_achievement;
    const std::string type = achievement.Type();
    // A time-based goal is in seconds and reads in whole minutes.
    const int goal = achievement.IsTimeBased() ? achievement.Goal / 60 : achievement.Goal;
    // Puts the goal inside a colour tag before it enters the localized sentence, so translations
    // need no colour of their own. The division above drops the remainder: 90 seconds read as 1
    // minute, 3600 as 60. The callback below captures copies, so its text does not depend on what
    // the row is bound to later.
    const std::string target = Format(AchievementTargetFormat, _targetColor.ToHex(), goal);
    if (_descriptionText)
        _descriptionText->SetText(
            [type, goal, target] { return LocalizationHelper::GetAchievementDescription(type, goal, target); });
}

// UpdateDescription has to run before ShowComplete, which replaces the description with the
// "complete" text. Full completion is tested before tier completion, so a finished achievement
// never gets the collect button.
void AchievementWidget::UpdateInfo() {
    if (!UpdateSharedInfo())
        return;
    const Achievement& achievement = *_achievement;
    UpdateDescription();
    if (achievement.IsAchievementCompleted())
        ShowComplete();
    else if (achievement.IsTierCompleted())
        ShowTierCompleted();
    else
        ShowTierIncomplete();
}

void AchievementWidget::ShowComplete() {
    SetColor(_currentTierColorImage, _tierGreen);
    SetColor(_backgroundImage, _backgroundGreen);
    SetActive(_sparkles, true);
    SetActive(_lootBoxTargetGroup, false);
    if (_descriptionText)
        _descriptionText->SetText([] { return LocalizationHelper::GetCommonText(CompleteTextId); });
}

// The one state that brings back the collect button hidden by UpdateSharedInfo.
void AchievementWidget::ShowTierCompleted() {
    SetColor(_currentTierColorImage, _achievement->IsLastTier() ? _tierLightPurple : _tierLightBlue);
    SetColor(_backgroundImage, _backgroundLightBlue);
    if (_iconAnimator)
        _iconAnimator->SetEnabled(true);
    if (_collectButton)
        _collectButton->Owner().SetActive(true);
}

void AchievementWidget::ShowTierIncomplete() {
    SetColor(_currentTierColorImage, _achievement->IsLastTier() ? _tierFlatPurple : _tierFlatBlue);
    SetColor(_backgroundImage, _backgroundFlatBlue);
    SetActive(_sparkles, _achievement->IsLastTier());
}

// Clears the row's notification, then lets the list open the reward view. Hiding the button
// prevents a second press from raising the event again; the next UpdateInfo shows it again if the
// tier is still waiting to be collected.
void AchievementWidget::HandleCollect() {
    if (!_achievement)
        return;
    AppManagers::InGameNotifications().RemoveNotification(_achievement->NotificationPath(),
                                                          UINotificationType::Generic);
    OnAchievementCollected.Raise(_achievement);
    if (_collectButton)
        _collectButton->Owner().SetActive(false);
}

// Replaces the base version rather than extending it, so the shared steps are repeated here in the
// same order, with the trophy slots filled before the state is drawn.
void AchievementTrophyWidget::UpdateInfo() {
    if (!UpdateSharedInfo())
        return;
    UpdateDescription();
    const Achievement& achievement = *Shown();
    const Shared<TrophyData> set = AppManagers::Achievements().GetTrophySet(achievement.Type());
    const auto& profile = AppManagers::Profiles().Current;
    // Stays empty without a trophy set or a current profile. The size checks below then treat
    // every trophy as not yet earned instead of reading past the end.
    const std::vector<bool> earned =
        set && profile ? profile->Trophies->CheckTrophySet(set->Targets) : std::vector<bool>();
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    const auto visuals = provider ? provider->GetSystem<UIItemVisualsSystem>() : nullptr;
    for (int i = 0; i < std::ssize(_trophySlots); ++i) {
        // A slot beyond the set's targets is hidden: with five slots and three targets, slots 3
        // and 4 go dark and lose their ticks.
        const bool has = set && i < std::ssize(set->Targets);
        const bool owned = has && i < std::ssize(earned) && earned[i];
        if (_trophySlots[i]) {
            _trophySlots[i]->Owner().SetActive(has);
            if (has && visuals)
                _trophySlots[i]->SetSprite(visuals->GetTrophyIcon(set->Targets[i]));
            // A trophy still to find shows as a shadow of itself.
            _trophySlots[i]->SetColor(owned ? Color(1, 1, 1, 1) : Color(0.12f, 0.15f, 0.27f, 0.35f));
        }
        if (i < std::ssize(_trophyCheckmarks))
            SetActive(_trophyCheckmarks[i], has && i < std::ssize(earned) && earned[i]);
    }
    // Capping at the last sprite lets a template with a single loot box sprite use it for every
    // set.
    if (_lootBoxIcon && !_lootBoxSprites.empty())
        _lootBoxIcon->SetSprite(_lootBoxSprites[achievement.Type() == AchievementData::TrophySet1
                                                    ? 0
                                                    : std::min<size_t>(1, _lootBoxSprites.size() - 1)]);
    // Ticks each checkmark whose parent object is active, whatever the profile says about single
    // trophies. It relies on the loop above having already hidden the unused slots, so that a
    // checkmark under a hidden slot stays off.
    const auto allChecked = [this] {
        for (const auto& check : _trophyCheckmarks)
            SetActive(check,
                      check && check->GetTransform().Parent() && check->GetTransform().Parent()->Owner().ActiveSelf());
    };
    if (achievement.IsAchievementCompleted()) {
        ShowComplete();
        allChecked();
    } else if (achievement.IsTierCompleted()) {
        allChecked();
        ShowTierCompleted();
    } else {
        ShowTierIncomplete();
    }
}

// The tab.

void AchievementsStatusOverview::OnCreate() {
    if (_scrollList)
        _scrollList->SetProvider(this);
}

// Only re-sorts the achievements already held; fetching them anew is left to UpdatePanel.
void AchievementsStatusOverview::OnEnable() {
    TabbedPanel::OnEnable();
    RefreshAchievements(true);
}

// Passes false because NotifyNewData follows and tells the list about the new contents anyway; a
// reorder notice before it would be wasted.
void AchievementsStatusOverview::UpdatePanel() {
    _shown = AppManagers::Achievements().AllAchievements();
    RefreshAchievements(false);
    if (_scrollList)
        _scrollList->NotifyNewData(true);
}

void AchievementsStatusOverview::RefreshPanel() {
    RefreshAchievements(true);
}

// Sorts the panel's own vector, so the manager's order is untouched, though the achievements in it
// are shared. Entries are compared without a null check, so _shown must hold no null. The ratios
// are refreshed first so that both the comparison and the rows work from current progress.
void AchievementsStatusOverview::RefreshAchievements(bool refreshExisting) {
    AppManagers::Achievements().RefreshProgressRatios();
    // Being stable, the sort keeps equal achievements in their present order, so they do not swap
    // places from one refresh to the next.
    std::ranges::stable_sort(_shown, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    if (refreshExisting && _scrollList)
        _scrollList->NotifyDataReordered();
}

int AchievementsStatusOverview::GetNumberOfChildren(UIRecycleScrolling&) {
    return static_cast<int>(_shown.size());
}

Ref<Transform> AchievementsStatusOverview::GetElementParent(UIRecycleScrolling&, int) {
    return _contentParent;
}

// A trophy achievement falls back to the ordinary row when no trophy template is assigned.
Ref<UIRecycleScrollingElement> AchievementsStatusOverview::GetElementTemplate(UIRecycleScrolling&, int index) {
    const bool trophy = index < std::ssize(_shown) && _shown[index]->IsTrophy();
    return trophy && _trophyRowTemplate ? Ref<UIRecycleScrollingElement>(_trophyRowTemplate.Get())
                                        : Ref<UIRecycleScrollingElement>(_rowTemplate.Get());
}

void AchievementsStatusOverview::BuildElement(UIRecycleScrollingElement& element, int index) {
    auto* row = dynamic_cast<AchievementWidget*>(&element);
    if (!row || index >= std::ssize(_shown))
        return;
    // Rows are recycled and BuildElement can run many times on the same one. Without removing the
    // earlier subscription, a single press would call CollectReward once for each build.
    row->OnAchievementCollected.RemoveAll(this);
    row->OnAchievementCollected.Add(this, &AchievementsStatusOverview::CollectReward);
    row->BuildAchievement(_shown[index]);
}

// Opens the reward view and pays nothing itself. Without a next reward or a view system it simply
// returns, and the achievement stays uncollected.
void AchievementsStatusOverview::CollectReward(const Shared<Achievement>& achievement) {
    if (!achievement || !achievement->NextReward)
        return;
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    const auto views = provider ? provider->GetSystem<RewardViewSystem>() : nullptr;
    if (!views)
        return;
    // The origin is written on a clone, so the achievement's own NextReward is not marked by being
    // displayed.
    const Shared<RewardItemData> reward = achievement->NextReward->Clone();
    reward->RewardOrigin = RewardOrigin::Achievement;
    // Carries the achievement to the reward view, where PrepareShow looks this type up in its
    // navigation context.
    const auto info = New<AchievementRewardStateInfo>();
    info->Achievement = achievement;
    info->CurrentTier = achievement->CurrentTier;
    views->ShowRewardView(*reward, RewardPlacement::AchievementsScreen, {}, info);
}

// The reward view.

void AchievementRewardSlice::SetData(const RewardSliceStateInfo& stateInfo) {
    _receivedReward = stateInfo.RewardData;
}

// Puts the view back to a closed bag, with the cans and reward text hidden and the timing flags
// reset, so that it can be shown more than once.
void AchievementRewardSlice::PrepareShow() {
    BaseRewardSlice::PrepareShow();
    if (_eventLibrary && _eventLibrary->StopAllGameAudio)
        _eventLibrary->StopAllGameAudio->Raise();
    // The back key acts as a complete tap. _touched must be set first, or HandlePointerUp would
    // ignore the call; on a closed bag this opens it with no squeeze.
    ListenToBackKey([this] {
        _touched = true;
        HandlePointerUp();
    });
    SetActive(_rewardTextGroup, false);
    for (const auto& can : _cans)
        SetActive(can, false);
    // Without achievement info the view still plays, using the first can, but shows no name or
    // tier and collects nothing.
    const auto info = NavigationContext ? NavigationContext->TryGet<AchievementRewardStateInfo>() : nullptr;
    _achievement = info ? info->Achievement : nullptr;
    if (_tapToContinueText)
        _tapToContinueText->SetKey(TapToOpenKey);
    _speed = 1;
    _spedUp = false;
    _touched = false;
    SetState(ScreenState::ClosedBag);
}

void AchievementRewardSlice::PrepareHide() {
    BaseRewardSlice::PrepareHide();
}

// Restarts the clock, so each delay is measured from the moment its state was entered.
void AchievementRewardSlice::SetState(ScreenState state) {
    _state = state;
    _stateTime = 0;
}

// The press is remembered in every state, because HandlePointerUp accepts only a release that had
// a press; only a closed bag reacts to the press itself.
void AchievementRewardSlice::HandlePointerDown() {
    _touched = true;
    if (_state != ScreenState::ClosedBag)
        return;
    SetState(ScreenState::SqueezingBag);
    _speed = 1;
    if (_bagAnimator)
        _bagAnimator->SetTrigger(SqueezeTrigger);
    if (_onBagSqueeze)
        _onBagSqueeze->Raise();
}

// Handles one release per press. What counts is the state at the release, not at the press, so a
// finger put down during the opening can still collect if lifted late enough.
void AchievementRewardSlice::HandlePointerUp() {
    if (!std::exchange(_touched, false))
        return;
    // ClosedBag is accepted along with SqueezingBag because the back key arrives with no press
    // before it.
    if (_state == ScreenState::ClosedBag || _state == ScreenState::SqueezingBag) {
        SetState(ScreenState::OpeningBag);
        _speed = 1;
        OpenBag();
        return;
    }
    if (_state == ScreenState::OpeningBag) {
        if (_stateTime >= _speedUpDelay)
            SpeedUp();
        return;
    }
    // A release that comes too early in Done is used up without effect, and the player has to tap
    // again.
    if (_state == ScreenState::Done && _stateTime >= _tapToContinueDelay) {
        // Only this tap collects; the achievement is looked up anew, so a rebuilt list still pays once.
        if (_achievement)
            AppManagers::Achievements().CollectAchievement(*_achievement);
        // Leaving Done before closing means that further taps during the closing match no branch
        // and cannot collect twice.
        SetState(ScreenState::Exiting);
        CloseView();
    }
}

void AchievementRewardSlice::OpenBag() {
    if (_bagAnimator)
        _bagAnimator->SetTrigger(OpenTrigger);
    if (_eventLibrary && _eventLibrary->PlayBagOpenAudioEvent)
        _eventLibrary->PlayBagOpenAudioEvent->Raise();
    if (_onBagOpen)
        _onBagOpen->Raise();
    // PrepareShow has hidden all the cans, so the tier's can is the only one to appear. It is
    // activated before its animator is triggered.
    if (const Ref<SceneObject> can = CurrentCan()) {
        can->SetActive(true);
        if (const Ref<Animator> shine = can->GetComponentInChildren<Animator>())
            shine->SetTrigger(ShineFxShowTrigger);
    }
}

// The tier is clamped before it is used as an index, so a tier past the last one shows the last
// can. A template with fewer cans than tiers yields null, which callers must expect.
Ref<SceneObject> AchievementRewardSlice::CurrentCan() const {
    const int tier = _achievement ? std::clamp(_achievement->CurrentTier, 0, Achievement::MaximumTiers - 1) : 0;
    return tier < std::ssize(_cans) ? _cans[tier] : nullptr;
}

// Works once per showing. It speeds up the animators and the state clock by the same factor, so
// that the reward details keep pace with the bag. With the default values, a tap at 0.6 seconds
// leaves 0.4 to run at double speed, and the details come after about 0.8 seconds instead of 1.
void AchievementRewardSlice::SpeedUp() {
    if (std::exchange(_spedUp, true))
        return;
    const Ref<SceneObject> can = CurrentCan();
    for (const auto& animator : {_rootAnimator, _bagAnimator, can ? can->GetComponentInChildren<Animator>() : nullptr})
        if (animator)
            animator->Speed = _animatorBoostSpeed;
    _speed = _animatorBoostSpeed;
}

void AchievementRewardSlice::ShowRewardDetails() {
    if (_tapToContinueText)
        _tapToContinueText->SetKey(TapToContinueKey);
    if (_achievement) {
        const std::string type = _achievement->Type();
        const std::string tier = TierWord(_achievement->CurrentTier);
        if (_achievementNameText)
            _achievementNameText->SetText([type] { return LocalizationHelper::GetAchievementTitle(type); });
        if (_tierText)
            _tierText->SetText([tier] { return LocalizationHelper::GetAchievementTierName(tier); });
    }
    if (_amountText && _receivedReward)
        _amountText->SetText(Format("+{0} {1}", _receivedReward->Value,
                                    LocalizationHelper::GetCurrencyName(_receivedReward->GetCurrencyType())));
    // Comes last, so the group never appears with the texts of an earlier reward.
    SetActive(_rewardTextGroup, true);
}

// Moves the view on by time alone, from OpeningBag to OpenBag to Done. At most one step is taken
// per frame, as the second test is the else of the first. A squeeze can be held for as long as the
// player likes, since no branch acts on SqueezingBag.
void AchievementRewardSlice::Update() {
    if (_state == ScreenState::None || _state == ScreenState::ClosedBag)
        return;
    if (_state == ScreenState::OpeningBag && _stateTime >= _rewardDetailsDisplayTime) {
        SetState(ScreenState::OpenBag);
        // Drops the speed-up, so the waits after the opening run at normal speed.
        _speed = 1;
        ShowRewardDetails();
    } else if (_state == ScreenState::OpenBag && _stateTime >= _tapToContinueTextDelay) {
        if (_tapToContinueText)
            _tapToContinueText->SetKey(TapToContinueKey);
        if (_onAllowTapToContinue)
            _onAllowTapToContinue->Raise();
        SetState(ScreenState::Done);
    }
    // Unscaled time keeps the view moving even when game time is slowed or paused. It is added
    // after the tests, so a delay that runs out in this frame takes effect in the next.
    _stateTime += Time::UnscaledDeltaTime() * _speed;
}

// Entering Exiting first makes sure a release arriving during the closing no longer finds Done and
// collects.
void AchievementRewardSlice::ExitView() {
    SetState(ScreenState::Exiting);
    CloseView();
}

void AchievementRewardKeyAnimation::OnCreate() {
    // The resting position that every bounce is measured from.
    _initialPosition = GetTransform().LocalPosition();
}

// The bounce is computed afresh from the clock and the resting position, so it cannot drift, while
// the turn is added to the current rotation frame by frame. At the default speed of 0.1 a full bob
// takes 2π / 0.1, about 63 seconds. Keys with different _timeOffset values bob out of step.
void AchievementRewardKeyAnimation::Update() {
    Transform& transform = GetTransform();
    const float bounce = std::sin((static_cast<float>(Time::RealTime()) + _timeOffset) * _yBounceSpeed) * _yBounceAmp;
    transform.SetLocalPosition(_initialPosition + Vec3(0, bounce, 0));
    transform.SetLocalRotation(AngleAxis(Time::UnscaledDeltaTime() * _yRotateSpeed, Axis::Up) *
                               transform.LocalRotation());
}

// Runtime state, _lastTier and _achievement, is deliberately absent from this list;
// BuildAchievement sets both.
VORN_REFLECT(AchievementWidget, UIRecycleScrollingElement) {
    FIELDS(_targetColor, _backgroundFlatBlue, _backgroundLightBlue, _backgroundGreen, _tierFlatBlue, _tierLightBlue,
           _tierFlatPurple, _tierLightPurple, _tierGreen, _currentTierColorImage, _tierSprites, _iconAnimator,
           _sparkles, _glowFadeAnimator, _titleText, _descriptionText, _progressText, _keyRewardText, _backgroundImage,
           _glowFade, _progressBarGroup, _lootBoxTargetGroup, _currentTierIcon, _checkmark, _socialLock,
           _tierCompletedMarkers, _tierGlowMarkers, _progressBar, _collectButton, _connectButton, _notificationBadge);
}

// Lists only the fields this class adds; the inherited ones are registered with AchievementWidget.
VORN_REFLECT(AchievementTrophyWidget, AchievementWidget) {
    FIELDS(_lootBoxSprites, _trophySlots, _trophyCheckmarks, _lootBoxIcon);
}

VORN_REFLECT(AchievementsStatusOverview, TabbedPanel) {
    FIELDS(_scrollList, _contentParent, _rowTemplate, _trophyRowTemplate);
    METHOD(UpdatePanel);
}

VORN_REFLECT(AchievementRewardSlice, BaseRewardSlice) {
    FIELDS(_rootAnimator, _bagAnimator, _rewardTextGroup, _tapToContinueText, _achievementNameText, _tierText,
           _amountText, _rewardDetailsDisplayTime, _speedUpDelay, _animatorBoostSpeed, _tapToContinueTextDelay,
           _tapToContinueDelay, _onBagSqueeze, _onBagOpen, _onAllowTapToContinue, _cans);
    // Exposes the input handlers to reflection; nothing in the class itself calls
    // HandlePointerDown or ExitView.
    METHODS(HandlePointerDown, HandlePointerUp, ExitView);
}

VORN_REFLECT(AchievementRewardKeyAnimation, Component) {
    FIELDS(_yRotateSpeed, _yBounceAmp, _yBounceSpeed, _timeOffset);
}

} // namespace VORN::Tarnox
