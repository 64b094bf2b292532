/*
 * Fills the event banners with the mission, reward, achievement, word or season message they
 * announce, and registers them for reflection. Each Initialize checks the widgets it uses, so a
 * banner with some of them unset still shows the rest.
 */
#include "meta/events/EventWidgets.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/events/EventDropdowns.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/hunts/screens/WordHuntStateWidget.h"
#include "meta/events/season/SeasonHuntTokenLoaders.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "records/events/AchievementData.h"
#include "records/events/MissionsModel.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/Localized.h"

namespace VORN::Tarnox {

void MissionCompleteDropdown::Initialize(const Shared<MissionEntry>& mission) {
    // Stored before the check, so a null mission also replaces the one held from an earlier use.
    _mission = mission;
    if (!mission || !_missionDescription)
        return;
    // The text function gets its own copies of the values, so it needs neither the banner nor the
    // mission when it runs. A later change to the mission won't show until Initialize is called
    // again.
    const MissionData data{.Target = mission->Target, .Condition = mission->Condition, .Goal = mission->Goal};
    const Color color = _missionTargetColor;
    _missionDescription->SetText([data, color] { return LocalizationHelper::GetMissionDescription(data, color); });
}

void MissionSetCompleteDropdown::Initialize(const Shared<RewardItemData>& reward) {
    // The two looks exclude each other: a null reward turns the story look on and the reward look
    // off.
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
    // Copied into the function below, which then doesn't depend on the achievement staying alive.
    const std::string type = achievement->Type();
    if (_headerText)
        _headerText->SetText([type] { return LocalizationHelper::GetAchievementTitle(type); });
    if (_descriptionText)
        _descriptionText->SetText([] { return LocalizationHelper::GetCommonText(CompleteText); });
    // Either the provider or the visuals system may be absent; the texts are set by then, and the
    // icon just stays as it was.
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    const auto visuals = provider ? provider->GetSystem<UIItemVisualsSystem>() : nullptr;
    // The icon asked for is one below the active tier: an active tier of 3 asks for 2.
    if (_tierImage && visuals)
        _tierImage->SetSprite(visuals->GetAchievementTierIcon(achievement->GetCurrentActiveTier() - 1));
}

VORN_REFLECT(AchievementCompleteDropdown, Dropdown) {
    FIELDS(_headerText, _descriptionText, _tierImage);
}
// The held mission isn't listed, since Initialize supplies it at run time.
VORN_REFLECT(MissionCompleteDropdown, Dropdown) {
    FIELDS(_missionDescription, _missionTargetColor);
}
void SeasonHuntRewardDropdown::Initialize(const std::string& message) {
    if (_message && !message.empty())
        _message->SetText(message);
    // The token is loaded even when the message is empty.
    if (_imageLoader)
        _imageLoader->LoadToken();
}

// The state is handed over to the widget, while instanceData is passed on as a plain pointer that
// the banner neither keeps nor frees.
void WordHuntProgressDropdown::Initialize(Shared<WordHuntModel> state, const BaseWordHuntInstanceData* instanceData) {
    if (_wordHuntStateWidget)
        _wordHuntStateWidget->SetData(std::move(state), instanceData);
}

// Needs no hunt state; the word and index go on unchecked, so the caller has to pass a matching
// pair.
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
// The channel adds no fields of its own, so its list is empty.
VORN_REFLECT(EventChannelAchievement, TypedEventChannel<Shared<Achievement>>) {}
VORN_REFLECT(SeasonTokenDisplayWidget, Component) {}
VORN_REFLECT(EventCoinsMiniBar, Component) {}

} // namespace VORN::Tarnox
