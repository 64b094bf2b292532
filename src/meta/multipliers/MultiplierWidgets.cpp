/*
 * Implements the widgets that show the score multiplier: the top bar's badge and its tooltip, the
 * amounts on items, the rows that list their sources, and the queue step for a gain. Amounts come
 * from the score multiplier manager, and the widgets keep just what they need to draw. A gain goes
 * from the queue step through the manager's event, and the answer returns by delegate, after which
 * the update event refreshes the badge. For items, the amount widget keeps its entries and passes
 * them to the stacked list, which spawns a row for each.
 */
#include "meta/multipliers/MultiplierWidgets.h"

#include "content/gamedata/GameDataManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/Utilities.h"

namespace VORN::Tarnox {

void MultiplierIcon::OnEnable() {
    // Events raised while the badge was disabled never reached it, so its state is read afresh
    // before it listens again.
    Refresh();
    _flyToAnimationRoot->SetActive(false);
    AppManagers::Shop().PurchaseComplete.Add(this, &MultiplierIcon::Refresh);
    AppManagers::Profiles().OnProfileMerged.Add(this, &MultiplierIcon::Refresh);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &MultiplierIcon::Refresh);
    // The multipliers hear a change of the selected character or board and tell once they have counted it.
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, &MultiplierIcon::Refresh);
}

// Each event subscribed to in OnEnable is released here, so enabling again does not register the
// badge twice.
void MultiplierIcon::OnDisable() {
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
}

void MultiplierIcon::Refresh() {
    _secondaryMultiplierIcon->SetActive(AppManagers::ScoreMultiplier().HasAnyBonusMultiplier());
}

void MultiplierIcon::TriggerFlyToAnimation(int amount, ScoreMultiplierType type) {
    if (amount < 1)
        return;
    // The sprite is replaced only if the type has an icon; otherwise the flight uses the last one.
    if (auto icon = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>()->GetScoreMultiplierIcon(type))
        _animatedIcon->SetSprite(std::move(icon));
    _flyToAnimationRoot->SetActive(true);
    _animatedStarText->SetText(Format("+{0}", amount));
    // The flight's end is reported through HandleArrival, which hides the flying part again.
    _uiAnimation->Play({}, {this, &MultiplierIcon::HandleArrival});
}

void MultiplierIcon::HandleArrival() {
    _flyToAnimationRoot->SetActive(false);
    if (_particleSystem)
        _particleSystem->Play();
    OnAnimationDone.Raise();
}

void MultiplierTooltipEntry::Initialize(int multiplier, TimeSpan timeLeft) {
    Owner().SetActive(multiplier > 0);
    // Both the amount and the countdown stay untouched on a hidden row.
    if (multiplier <= 0)
        return;
    _multiplierAmount->SetText(Format("+{0}", multiplier));
    if (!_timeIndicator)
        return;
    _timeIndicator->Owner().SetActive(timeLeft > TimeSpan());
    // The indicator gets a span, not an end date, so the row itself never compares clocks.
    if (timeLeft > TimeSpan())
        _timeIndicator->SetTimeSpan(timeLeft);
}

// Rebuilds the whole tip from the present multipliers and the current profile, which must exist by
// then.
void TopBarMultiplierTip::OnInitialize(const Shared<Tarnox::TooltipData>&) {
    const ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    // Mission progress reads as reached/maximum, such as "12/30"; the color applies to this part
    // and not to the header before it.
    const std::string level = Format("{0}/{1}", multipliers.MissionSetMultiplier, multipliers.MaxMissionMultiplier());
    _missionMultiplierText->SetText(Format("{0} {1}", AppManagers::Localization().GetString(HeaderTextId),
                                           UIHelper::ColorText(level, _missionTargetColor)));

    // Outside a season there is no end to count down to; the rows then show none.
    const Shared<SeasonHunt> season = AppManagers::SeasonHunt().CurrentSeasonHunt;
    const TimeSpan timeLeft = season ? season->TimeSlot.EndTime - AppCore::Time().ClientTime() : TimeSpan();
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    // Purchased multipliers do not expire with the season, so an empty span keeps this row's
    // countdown hidden. The crew, character and board rows share the season's time left.
    _permanentMultiplierEntry->Initialize(multipliers.PurchasedModifierMultiplier, {});
    _crewMultiplierEntry->Initialize(multipliers.CrewMultiplierTotal(), timeLeft);
    _characterMultiplierEntry->Initialize(
        multipliers.GetCharacterTotalMultiplierValue(profile.Characters->SelectedCharacter.Character), timeLeft);
    _boardMultiplierEntry->Initialize(multipliers.GetBoardTotalMultiplierValue(profile.Boards->SelectedBoard),
                                      timeLeft);
}

void FlyingScoreMultiplierUIFeedback::Execute() {
    ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    // Without a top bar nobody would ever answer, and the queue would wait for ever.
    if (!multipliers.OnScoreMultiplierIncreased.HasListeners())
        return HandleArrival();
    // The step stays open until the listener calls the delegate, so whoever takes the event must
    // answer it.
    multipliers.NotifyScoreMultiplierIncreased(_type, _value, {this, &FlyingScoreMultiplierUIFeedback::HandleArrival});
}

void FlyingScoreMultiplierUIFeedback::HandleArrival() {
    // Sent before Terminate, so the badge has the new state when the step's callback runs.
    AppManagers::ScoreMultiplier().NotifyScoreMultiplierUpdated();
    Terminate();
}

void FlyingScoreMultiplierUIFeedback::Terminate() {
    const Delegate<> callback = _callback; // Terminating dismisses, which forgets it.
    UIEnqueueFeedback::Terminate();
    // The base has already ended the step, so only the local copy is used from here on.
    callback();
}

void AddedMultiplierWidget::SetItemMultipliers(std::string_view itemId, TemporaryMultiplierType type) {
    SetMultipliers(AppManagers::ScoreMultiplier().GetItemMultipliers(itemId, type));
}

void AddedMultiplierWidget::SetMultipliers(AddedScoreMultipliers multipliers) {
    // Kept for ShowToolTip, which may run long after the caller's storage behind the span has
    // changed.
    _multipliers.assign(multipliers.begin(), multipliers.end());
    SetMultiplier(TotalValue(multipliers));
}

void AddedMultiplierWidget::SetMultiplier(int value) {
    // Hiding returns before the text is written, so a hidden widget keeps its former amount.
    if (value < _minValueForDisplay)
        return Hide();
    if (_visualRoot)
        _visualRoot->SetActive(true);
    _multiplierText->SetText(Format(_multiplierFormat, value));
}

void AddedMultiplierWidget::Hide() {
    if (_visualRoot)
        _visualRoot->SetActive(false);
}

void AddedMultiplierWidget::ShowToolTip() {
    if (!_tooltipObject)
        return;
    Ref<StackedMultiplierListWidget> tooltip = _tooltipObject;
    // A copy leaves the tooltip object as it is, for use as a template; otherwise that object is
    // filled in place.
    if (_instantiateTooltip)
        tooltip = Instantiate(_tooltipObject, _tooltipParent ? _tooltipParent.Get() : &GetTransform());
    tooltip->SetData(_multipliers);
    tooltip->Owner().SetActive(true);
}

void ScoreMultiplierInfoWidget::SetData(const Shared<AddedScoreMultiplier>& multiplier) {
    // Passes on the value alone, so the inner widget gets no entries to list. The multiplier must
    // not be null.
    _multiplier->SetMultiplier(multiplier->Value);
}

void EventScoreMultiplierWidget::SetData(const Shared<AddedScoreMultiplier>& multiplier) {
    ScoreMultiplierInfoWidget::SetData(multiplier);
    const auto event = multiplier.As<EventScoreMultiplier>();
    // A multiplier that no event grants gets just the amount set by the base.
    if (!event)
        return;
    // The lambda holds the event by value, so it can still supply the name after SetData has
    // returned.
    if (_eventNameLabel)
        _eventNameLabel->SetText([event] { return event->GetEventName(); });
    _expiry = event->GetExpiryDate();
    // Sets the countdown at once instead of leaving it to the next update.
    Update();
}

void EventScoreMultiplierWidget::Update() {
    if (!_timeIndicator)
        return;
    // The comparison is strict: at the very moment of expiry the countdown is already hidden.
    const bool running = _expiry > AppCore::Time().ClientTime();
    _timeIndicator->Owner().SetActive(running);
    if (running)
        _timeIndicator->SetTargetTime(_expiry);
}

void StackedMultiplierListWidget::SetData(AddedScoreMultipliers multipliers) {
    // The exchange empties the member before the old rows go, so new rows start from an empty
    // list. A row destroyed in the meantime reads as null and is skipped.
    for (const Ref<ScoreMultiplierInfoWidget>& row : std::exchange(_instantiatedMultipliers, {})) {
        if (row)
            _spawner->Despawn(row->GetTransform());
    }
    // With the option off, the owner's active state is left to others, even for an empty list.
    if (_deactivateOnEmpty)
        Owner().SetActive(!multipliers.empty());
    for (const Shared<AddedScoreMultiplier>& multiplier : multipliers) {
        // The multiplier's actual type picks the template, so event and base rows can mix in one
        // list and keep the order given.
        const bool isEvent = multiplier.As<EventScoreMultiplier>() != nullptr;
        const Ref<ScoreMultiplierInfoWidget>& rowTemplate = isEvent ? _eventMultiplierTemplate : _baseTemplate;
        if (!rowTemplate) {
            EngineLog::Error(
                Format("{0} has no row template for {1} multipliers.", Owner().Name(), isEvent ? "event" : "base"));
            // Only this multiplier loses its row; the others are still shown.
            continue;
        }
        const Ref<ScoreMultiplierInfoWidget> row = _spawner->Spawn(rowTemplate);
        row->SetData(multiplier);
        // Remembered so that the next SetData can return the row to the spawner.
        _instantiatedMultipliers.push_back(row);
    }
}

VORN_REFLECT(MultiplierIcon, Component) {
    FIELDS(_secondaryMultiplierIcon, _flyToAnimationRoot, _animatedIcon, _animatedStarText, _uiAnimation,
           _particleSystem);
}
VORN_REFLECT(MultiplierTooltipEntry, Component) {
    FIELDS(_timeIndicator, _multiplierAmount);
}
VORN_REFLECT(AddedMultiplierWidget, Component) {
    FIELDS(_visualRoot, _multiplierText, _multiplierFormat, _minValueForDisplay, _tooltipObject, _tooltipParent,
           _instantiateTooltip);
    METHODS(ShowToolTip, Hide);
}
VORN_REFLECT(ScoreMultiplierInfoWidget, Component) {
    FIELDS(_multiplier);
}
VORN_REFLECT(EventScoreMultiplierWidget, ScoreMultiplierInfoWidget) {
    FIELDS(_eventNameLabel, _timeIndicator);
}
VORN_REFLECT(StackedMultiplierListWidget, Component) {
    FIELDS(_spawner, _baseTemplate, _eventMultiplierTemplate, _deactivateOnEmpty);
}
VORN_REFLECT(TopBarMultiplierTip, SimpleTooltip<VORN::Tarnox::TooltipData>) {
    FIELDS(_missionTargetColor, _missionMultiplierText, _permanentMultiplierEntry, _crewMultiplierEntry,
           _characterMultiplierEntry, _boardMultiplierEntry);
}

} // namespace VORN::Tarnox
