/*
 * Drives the in-run token counter and fills the banners that announce events. A pickup only sets a
 * flag; LateUpdate turns it into text and, when a tier was unlocked, starts a routine that slides
 * the counter out, rewrites it and slides it in. The tier index last shown decides which step the
 * text describes, so it may change only after the finished step is written. The banner
 * initializers share no state with the counter.
 */
#include "meta/events/SeasonTokenDisplayWidget.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/TypedEventChannel.h"
#include "foundation/utilities/StringBuilderExtensions.h"
#include "meta/events/AchievementCompleteDropdown.h"
#include "meta/events/EventChannelAchievement.h"
#include "meta/events/MissionCompleteDropdown.h"
#include "meta/events/MissionSetCompleteDropdown.h"
#include "meta/events/SeasonHuntRewardDropdown.h"
#include "meta/events/WordHuntProgressDropdown.h"
#include "meta/events/achievements/Achievement.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/hunts/screens/WordHuntStateWidget.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/events/AchievementData.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "records/time/AppTime.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {

namespace {

/// The running season, when the game data has one.
const SeasonHunt* CurrentSeason() {
    // The pointer is borrowed from the manager, so callers ask again instead of keeping it, above
    // all after a wait in a routine.
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    return hunt && hunt->Data ? hunt.get() : nullptr;
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group)
        group->Alpha = alpha;
}
} // namespace

void SeasonTokenDisplayWidget::OnEnable() {
    RefreshVisibility();
}

void SeasonTokenDisplayWidget::OnDisable() {
    // A pickup not yet shown is dropped along with the slide, so neither carries over to the next
    // time the widget is enabled.
    _pickupPending = false;
    StopRoutine(std::exchange(_slide, 0));
}

void SeasonTokenDisplayWidget::RefreshVisibility() {
    const SeasonHunt* hunt = CurrentSeason();
    if (!hunt || !AppManagers::SeasonHunt().ShouldSpawnToken()) {
        SetActive(_seasonHuntGroup, false);
        return;
    }
    // Taking the present tier as already shown keeps the next pickup from animating a tier
    // unlocked earlier.
    _oldProgress = hunt->LastUnlockedTierIndex();
    UpdateToken();
}

void SeasonTokenDisplayWidget::UpdateToken() {
    SetActive(_seasonHuntGroup, true);
    if (_seasonHuntImage)
        _seasonHuntImage->LoadToken();
}

void SeasonTokenDisplayWidget::UpdateSeasonHuntDisplay(bool isPickup) {
    if (isPickup) {
        // Several pickups in one frame collapse into one refresh, which reads the totals as they
        // stand then.
        _pickupPending = true;
        return;
    }
    // A slide still waiting would later rewrite the text and animate over this fresh reading.
    StopRoutine(std::exchange(_slide, 0));
    RefreshVisibility();
    const SeasonHunt* hunt = CurrentSeason();
    if (!hunt) {
        SetActive(_seasonHuntGroup, false);
        return;
    }
    UpdateText(*hunt, false, false);
    SetTimeGated(*hunt);
}

void SeasonTokenDisplayWidget::LateUpdate() {
    if (std::exchange(_pickupPending, false))
        ShowPickup();
}

void SeasonTokenDisplayWidget::ShowPickup() {
    const SeasonHunt* hunt = CurrentSeason();
    if (!hunt) {
        SetActive(_seasonHuntGroup, false);
        return;
    }
    // The text comes first: UpdateText compares the unlocked tier with _oldProgress to see that a
    // step was just finished, and the assignment below would hide that.
    UpdateText(*hunt, true, false);
    const int unlocked = hunt->LastUnlockedTierIndex();
    if (unlocked != _oldProgress || hunt->IsComplete()) {
        _oldProgress = unlocked;
        AnimateDisplay(*hunt);
    }
}

void SeasonTokenDisplayWidget::UpdateText(const SeasonHunt& hunt, bool isPickup, bool isShowingAfterAnimation) {
    if (!_seasonHuntText)
        return;
    if (hunt.Expired()) {
        _seasonHuntText->SetText({});
        return;
    }
    const bool sameTier = hunt.LastUnlockedTierIndex() == _oldProgress;
    // Indices outside the tier list count as 0 tokens, so the first tier's step is measured from
    // zero.
    const auto tokensOfTier = [&hunt](int index) {
        return index >= 0 && index < static_cast<int>(hunt.Tiers.size()) ? hunt.Tiers[index]->TokensRequired() : 0;
    };
    int target = hunt.NextRewardTarget() - hunt.PreviousRewardTarget();
    if (isPickup && !isShowingAfterAnimation) {
        const int index = hunt.CurrentTierIndex();
        // On an unlock, the finished step is the gap between the two tiers before the current one.
        // With requirements 10, 25 and 45 and a current index of 2 it is 25 - 10 = 15, and the
        // counter reads 15/15.
        target = sameTier ? hunt.RelativeDisplayTarget() : tokensOfTier(index - 1) - tokensOfTier(index - 2);
    }
    // Progress on a pickup counts from the previous reward: with 26 tokens, a previous target of
    // 25 and a next one of 45, the text after the slide is 1/20. Before the slide an unlock shows
    // the full target instead, so the extra token waits.
    int current = hunt.CurrentDisplayProgress();
    if (hunt.IsComplete())
        current = target;
    else if (isPickup)
        current = sameTier || isShowingAfterAnimation ? hunt.CurrentTokens() - hunt.PreviousRewardTarget() : target;
    StringBuilderExtensions::CleanAndConcat(_textBuilder, current);
    _textBuilder += TokenSeparator;
    StringBuilderExtensions::Concat(_textBuilder, target);
    _seasonHuntText->SetText(_textBuilder);
    if (_debug)
        EngineLog::Info(Format("Current value {0} target value {1} relative display target {2}", current, target,
                               hunt.RelativeDisplayTarget()));
}

void SeasonTokenDisplayWidget::SetTimeGated(const SeasonHunt& hunt) {
    const bool over = hunt.IsComplete() || hunt.Expired();
    SetAlpha(_timeGatedGroup, over ? 1.0f : 0.0f);
    SetAlpha(_progressTextGroup, over ? 0.0f : 1.0f);
}

void SeasonTokenDisplayWidget::AnimateDisplay(const SeasonHunt&) {
    if (_rotationGlowAnimation)
        _rotationGlowAnimation->Play();
    // Only one slide may run at a time; another unlock during a slide starts it over from its
    // delay.
    StopRoutine(std::exchange(_slide, 0));
    _slide = StartRoutine(Slide());
}

Routine SeasonTokenDisplayWidget::Slide() {
    co_await WaitRealSeconds{_slideOutDelay};
    // Without the animation the length stays 0 and the rewrite below still happens.
    float length = 0;
    if (_animation && _animation->Play(SlideOutAnimation))
        length = _animation->State(SlideOutAnimation)->Length();
    co_await WaitRealSeconds{length};
    // The season is looked up again because it may have gone during the waits. Rewriting between
    // the two slides hides the jump from the finished step to the next.
    if (const SeasonHunt* hunt = CurrentSeason()) {
        SetTimeGated(*hunt);
        UpdateText(*hunt, true, true);
    }
    if (_animation)
        _animation->Play(SlideInAnimation);
    // The finished routine's id is cleared so that no later stop is aimed at it.
    _slide = 0;
}

void MissionCompleteDropdown::Initialize(const Shared<MissionEntry>& mission) {
    _mission = mission;
    if (!mission || !_missionDescription)
        return;
    // The text function captures copies of the data and colour, so it needs neither this banner
    // nor the mission when the label calls it.
    const MissionData data{.Target = mission->Target, .Condition = mission->Condition, .Goal = mission->Goal};
    const Color color = _missionTargetColor;
    _missionDescription->SetText([data, color] { return LocalizationHelper::GetMissionDescription(data, color); });
}

void MissionSetCompleteDropdown::Initialize(const Shared<RewardItemData>& reward) {
    // The two looks exclude each other: a null reward shows the story object, any other the reward
    // object and its item.
    if (_storyReward)
        _storyReward->SetActive(!reward);
    if (_repeatableReward)
        _repeatableReward->SetActive(reward != nullptr);
    if (reward && _rewardItemWidget)
        _rewardItemWidget->SetData(*reward, false, true);
}

void AchievementCompleteDropdown::Initialize(const Shared<Achievement>& achievement) {
    if (!achievement)
        return;
    const std::string type = achievement->Type();
    if (_headerText)
        _headerText->SetText([type] { return LocalizationHelper::GetAchievementTitle(type); });
    if (_descriptionText)
        _descriptionText->SetText([] { return LocalizationHelper::GetCommonText(CompleteText); });
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    const auto visuals = provider ? provider->GetSystem<UIItemVisualsSystem>() : nullptr;
    // The active tier is the first one not yet reached, so one less is the tier being announced.
    // With goals 10, 50, 200 and 500, progress 50 gives active tier 2 and icon index 1.
    if (_tierImage && visuals)
        _tierImage->SetSprite(visuals->GetAchievementTierIcon(achievement->GetCurrentActiveTier() - 1));
}

VORN_REFLECT(AchievementCompleteDropdown, Dropdown) {
    FIELDS(_headerText, _descriptionText, _tierImage);
}
VORN_REFLECT(MissionCompleteDropdown, Dropdown) {
    FIELDS(_missionDescription, _missionTargetColor);
}
void SeasonHuntRewardDropdown::Initialize(const std::string& message) {
    if (_message && !message.empty())
        _message->SetText(message);
    if (_imageLoader)
        _imageLoader->LoadToken();
}

void WordHuntProgressDropdown::Initialize(Shared<WordHuntModel> state, const BaseWordHuntInstanceData* instanceData) {
    if (_wordHuntStateWidget)
        _wordHuntStateWidget->SetData(std::move(state), instanceData);
}

void WordHuntProgressDropdown::Initialize(const std::string& currentWord, int letterIndex) {
    if (_wordHuntStateWidget)
        _wordHuntStateWidget->ShowWordProgress(currentWord, letterIndex);
}

VORN_REFLECT(WordHuntProgressDropdown, Dropdown) {
    FIELDS(_wordHuntStateWidget);
}
VORN_REFLECT(MissionSetCompleteDropdown, Dropdown) {
    FIELDS(_storyReward, _repeatableReward, _rewardItemWidget);
}
VORN_REFLECT(SeasonHuntRewardDropdown, Dropdown) {
    FIELDS(_imageLoader, _message);
}
VORN_REFLECT(EventChannelAchievement, TypedEventChannel<Shared<Achievement>>) {}
VORN_REFLECT(AchievementEventChannel, TypedEventChannel<Shared<Achievement>>) {}
// The text buffer, last shown tier, pending flag and slide id are left out, being state of the
// running widget.
VORN_REFLECT(SeasonTokenDisplayWidget, Component) {
    FIELDS(_seasonHuntImage, _seasonHuntGroup, _seasonHuntText, _progressTextGroup, _timeGatedGroup, _animation,
           _rotationGlowAnimation, _slideOutDelay, _debug);
}

} // namespace VORN::Tarnox
