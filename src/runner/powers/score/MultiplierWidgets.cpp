/*
 * Shows the score multiplier in the top bar and lets gains fly into it. A feedback step raises
 * OnScoreMultiplierIncreased with a delegate; whoever plays the gain calls that delegate back, and
 * the step then announces the updated multiplier and ends. The icon carries a flight from its
 * trigger to its arrival and reports the end through OnAnimationDone. The tooltip gathers its
 * numbers when it is initialized, and its entries decide for themselves whether they are visible.
 */
#include "runner/powers/score/MultiplierWidgets.h"

#include "app/AppCore.h"
#include "content/gamedata/GameDataManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/data/BoardsInventoryModel.h"
#include "meta/crew/data/CharactersInventoryModel.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "ui/UIHelper.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

// Refreshes first, since the events raised while the component was disabled did not reach it.
// Hiding the flight's root clears away a flight that was cut off by the last disable. Each
// subscription added here needs its counterpart in OnDisable.
void MultiplierIcon::OnEnable() {
    Refresh();
    _flyToAnimationRoot->SetActive(false);
    AppManagers::Shop().PurchaseComplete.Add(this, &MultiplierIcon::Refresh);
    AppManagers::Profiles().OnProfileMerged.Add(this, &MultiplierIcon::Refresh);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &MultiplierIcon::Refresh);
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this, &MultiplierIcon::Refresh);
    AppManagers::Boards().OnSelectedBoardChanged.Add(this, &MultiplierIcon::Refresh);
}

void MultiplierIcon::OnDisable() {
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
    AppManagers::Boards().OnSelectedBoardChanged.RemoveAll(this);
}

// The bonus icon shows once the base sum exceeds the mission part: 12 from missions plus 2
// purchased gives 14 > 12, so it is on; 12 alone leaves it off.
void MultiplierIcon::Refresh() {
    _secondaryMultiplierIcon->SetActive(AppManagers::ScoreMultiplier().HasAnyBonusMultiplier());
}

void MultiplierIcon::TriggerFlyToAnimation(int amount, ScoreMultiplierType type) {
    // Leaving here raises no OnAnimationDone, so a caller must not wait for it after passing 0 or
    // less.
    if (amount < 1)
        return;
    // If there is no icon for the type, the sprite of the previous flight stays.
    if (auto icon = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>()->GetScoreMultiplierIcon(type))
        _animatedIcon->SetSprite(std::move(icon));
    _flyToAnimationRoot->SetActive(true);
    _animatedStarText->SetText(Format("+{0}", amount));
    _uiAnimation->Play({}, {this, &MultiplierIcon::HandleArrival});
}

// The event comes last, so its listeners find the flight already hidden.
void MultiplierIcon::HandleArrival() {
    _flyToAnimationRoot->SetActive(false);
    if (_particleSystem)
        _particleSystem->Play();
    OnAnimationDone.Raise();
}

void MultiplierTooltipEntry::Initialize(int multiplier, TimeSpan timeLeft) {
    // Runs before the early return so that an entry reused with 0 disappears, and one reused with
    // 3 comes back as "+3".
    Owner().SetActive(multiplier > 0);
    if (multiplier <= 0)
        return;
    _multiplierAmount->SetText(Format("+{0}", multiplier));
    if (_timeIndicator)
        _timeIndicator->SetTimeSpan(timeLeft);
}

void TopBarMultiplierTip::OnInitialize(const Shared<Tarnox::TooltipData>&) {
    const ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    // A mission multiplier of 12 with a maximum of 30 reads "12/30"; the header in front of it
    // keeps the label's own colour.
    const std::string level = Format("{0}/{1}", multipliers.MissionSetMultiplier, multipliers.MaxMissionMultiplier());
    _missionMultiplierText->SetText(Format("{0} {1}", AppManagers::Localization().GetString(HeaderTextId),
                                           UIHelper::ColorText(level, _missionTargetColor)));

    const Shared<SeasonHunt> season = AppManagers::SeasonHunt().CurrentSeasonHunt;
    // Without a current season the span stays empty. Crew, character and board entries share this
    // one value.
    const TimeSpan timeLeft = season ? season->TimeSlot.EndTime - AppCore::Time().ClientTime() : TimeSpan();
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    _permanentMultiplierEntry->Initialize(multipliers.PurchasedModifierMultiplier, {});
    _crewMultiplierEntry->Initialize(multipliers.CrewMultiplierTotal(), timeLeft);
    // Character and board values come straight from the event maps for the selected item, not from
    // the sums that the manager keeps between recalculations.
    _characterMultiplierEntry->Initialize(
        multipliers.GetCharacterTotalMultiplierValue(profile.Characters->SelectedCharacter.Character), timeLeft);
    _boardMultiplierEntry->Initialize(multipliers.GetBoardTotalMultiplierValue(profile.Boards->SelectedBoard),
                                      timeLeft);
}

void FlyingScoreMultiplierUIFeedback::Execute() {
    // Without a top bar nobody would ever answer.
    const auto& increased = AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased;
    if (increased.HasListeners())
        increased.Raise(_type, _value, {this, &FlyingScoreMultiplierUIFeedback::HandleArrival});
    else
        HandleArrival();
}

// Both ways out of Execute end here. The update is raised before the step terminates, so displays
// of the multiplier are told before the step's own callback runs.
void FlyingScoreMultiplierUIFeedback::HandleArrival() {
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Raise();
    Terminate();
}

void FlyingScoreMultiplierUIFeedback::Terminate() {
    const Delegate<> callback = _callback; // Terminating dismisses, which forgets it.
    UIEnqueueFeedback::Terminate();
    callback();
}

VORN_REFLECT(MultiplierIcon, Component) {
    FIELDS(_secondaryMultiplierIcon, _flyToAnimationRoot, _animatedIcon, _animatedStarText, _uiAnimation,
           _particleSystem);
}
VORN_REFLECT(MultiplierTooltipEntry, Component) {
    FIELDS(_timeIndicator, _multiplierAmount);
}
VORN_REFLECT(TopBarMultiplierTip, SimpleTooltip<VORN::Tarnox::TooltipData>) {
    FIELDS(_missionTargetColor, _missionMultiplierText, _permanentMultiplierEntry, _crewMultiplierEntry,
           _characterMultiplierEntry, _boardMultiplierEntry);
}

} // namespace VORN::Tarnox
