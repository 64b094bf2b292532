/*
 * Puts a challenge's own states on the action buttons of a character and of a board. SetChallenge
 * stores the binding that the other methods read, GetButtonType picks play, try or rest from it
 * before falling back on the base class, and the hooks set in OnCreate fill in the icon or the
 * skip offer as a state is shown. The ways to skip a rest end in the challenge manager's
 * SkipCooldown and refresh the button only on success. The timer's expiry refreshes it as well,
 * which makes GetButtonType ask about the rest again.
 */
#include "meta/challenges/screens/CrewActionButtons.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/crew/AvailableItems.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/TimeLabels.h"

namespace VORN::Tarnox {
namespace {

// The rest check, the skip prices and the timer's end are all asked with this clock. Another clock
// in one of them could show a timer for a rest that the others count as over.
DateTime Now() {
    return AppCore::Time().ClientLocalTime();
}

// The widgets' parts are optional, so an element that was not assigned is passed over instead of
// being checked at each caller.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

/// The game data's scaling of a skip's price by the rest that is left; null keeps the listed prices.
const CurrencyConversionData* SkipCurve() {
    // Null comes back both when there is no challenge data and when the data has no scaling. The
    // pointer is borrowed from the game data, so the callers hand it straight on and don't keep
    // it.
    const auto challenges = GameDataManager::Instance().Challenges();
    return challenges ? challenges->Common.SkipCooldownConfiguration.get() : nullptr;
}

/// The challenge's icon on the button; none without one.
void RequestIcon(const Ref<ImageLoader>& loader, const Shared<ChallengeUIData>& uiData) {
    if (!loader)
        return;
    // An empty icon name counts as no icon. The loader's object is then switched off, which also
    // takes away an icon left from a challenge bound before.
    const bool show = uiData && !uiData->Icon.empty();
    loader->Owner().SetActive(show);
    if (show)
        loader->Request(uiData->Icon);
}

/// The rest's length in the label; below a second the element goes away. The element is not shown here.
void ShowCooldownText(const Ref<SceneObject>& element, const Ref<TextLabel>& text, int seconds) {
    if (seconds < 1) {
        SetActive(element, false);
        return;
    }
    // The line is made once from the seconds given, so the label changes at the next UpdateButton
    // and not by itself.
    if (text)
        text->SetText(AppManagers::Localization().FormatString(CharacterCrewActionButtonWidget::CooldownTextKey,
                                                               UIHelper::FormatTime(static_cast<float>(seconds))));
}

/// The regular skip is paid here: nothing is charged unless the challenge can still end the rest, and a short wallet
/// opens the offer of what is missing.
void PayAndSkip(const CrewChallengeBinding& challenge, const std::string& itemId, bool isBoard, Trackable* owner,
                const Delegate<>& refresh) {
    if (!challenge.ChallengeRequirements)
        return;
    ChallengeRequirements& requirements = *challenge.ChallengeRequirements;
    // The bool picks the price: false asks for the regular one, true for the alternative one.
    // Characters and boards have separate price lookups, which is why `isBoard` is needed before
    // the payment as well as in the skip itself.
    const Shared<Currency> cost = isBoard ? requirements.GetBoardSkipCost(itemId, Now(), false, SkipCurve())
                                          : requirements.GetCharacterSkipCost(itemId, Now(), false, SkipCurve());
    const std::string& id = challenge.ChallengeID;
    // A cost of 25 goes in as it is; a null cost, or one of 0 or less, goes in as a default
    // Currency.
    AppManagers::Shop().Pay({.Price = cost && cost->Value > 0 ? *cost : Currency{},
                             .CanHappen = [&id] { return AppManagers::Challenges().CanSkipCooldown(id); },
                             .Act =
                                 [&] {
                                     AppManagers::Challenges().SkipCooldown(
                                         id, itemId, isBoard,
                                         {owner,
                                          [refresh](const PurchaseEventData& result) {
                                              // Any other status leaves the button as it stands,
                                              // with the rest and its offer still shown. `refresh`
                                              // is held by copy, so this callback does not depend
                                              // on the frame of PayAndSkip.
                                              if (result.Status == PurchaseStatus::Success)
                                                  refresh();
                                          }},
                                         false);
                                 },
                             .Shortfall = {.Show = true}});
}

/// The button has already paid, by currency or by a video: the skip takes the alternative price.
void SkipPaid(const CrewChallengeBinding& challenge, const std::string& itemId, bool isBoard, Trackable* owner,
              const Delegate<>& refresh, PurchaseButton::PurchaseButtonResult result) {
    // These two results stand for a completed payment. Any other one returns here, before the rest
    // is touched.
    if (result != PurchaseButton::PurchaseButtonResult::SuccessByAd &&
        result != PurchaseButton::PurchaseButtonResult::RequestedByCurrency)
        return;
    AppManagers::Challenges().SkipCooldown(challenge.ChallengeID, itemId, isBoard,
                                           {owner,
                                            [refresh](const PurchaseEventData& data) {
                                                if (data.Status == PurchaseStatus::Success)
                                                    refresh();
                                            }},
                                           true);
}

// The price alone decides whether the button is seen: 20 of a real currency shows it, while null,
// no currency or 0 hides it. Both outcomes set the active state, so the call can be repeated at
// each show without leaving an old state behind.
void SetUpSkipButton(const Ref<PurchaseButton>& button, const Shared<Currency>& cost,
                     const Delegate<PurchaseButton::PurchaseButtonResult>& handler, const std::string& challengeId) {
    if (!button)
        return;
    // A price of no currency, as a challenge that names no alternative gives, is no price: nothing is free here.
    if (!cost || cost->CurrencyType == CurrencyType::None || cost->Value <= 0) {
        button->Owner().SetActive(false);
        return;
    }
    button->Owner().SetActive(true);
    // The id is captured by copy, so the check does not lean on the caller's string staying alive.
    // The manager is asked when the check runs, not while the button is being set up.
    button->SetData(*cost, handler, [challengeId] { return AppManagers::Challenges().CanSkipCooldown(challengeId); });
}

} // namespace

// Characters.

void CharacterCrewActionButtonWidget::SetChallenge(CrewChallengeBinding binding) {
    // The binding is stored before the refresh, because GetButtonType and the show hooks read it
    // from `_challenge`.
    _challenge = std::move(binding);
    RefreshIfBound();
}

// The order of the checks matters: ownership first, then the challenge's trial, then the base
// class. An owned character with an unowned outfit selected fails the first check, so it gives Try
// if the challenge lets the character be tried, or Cooldown while it rests. Without a character or
// requirements the base class decides alone.
std::string CharacterCrewActionButtonWidget::GetButtonType() {
    const AvailableCharacter* character = Character();
    const ChallengeRequirements* requirements = _challenge.ChallengeRequirements.get();
    if (character && requirements) {
        const std::string& id = character->ID();
        const bool resting = requirements->IsInCooldown(id, Now());
        // Both the character and the selected outfit must be owned; the rest then turns Play into
        // Cooldown.
        if (character->IsOwned() && character->IsOutfitOwned(_selectedSkin))
            return std::string(resting ? ItemActionState::Cooldown : ItemActionState::Play);
        if (requirements->IsTryableCharacter(id))
            return std::string(resting ? ItemActionState::Cooldown : ItemActionState::Try);
    }
    return CharacterActionButtonWidget::GetButtonType();
}

void CharacterCrewActionButtonWidget::OnCreate() {
    CharacterActionButtonWidget::OnCreate();
    // The hooks are keyed by the state's name, so they must use the same constants that
    // GetButtonType returns.
    HookOnShowCallback(std::string(ItemActionState::Cooldown),
                       {this, &CharacterCrewActionButtonWidget::ShowCooldownOffer});
    HookOnShowCallback(std::string(ItemActionState::Play), {this, &CharacterCrewActionButtonWidget::ShowPlayIcon});
    // The override of GetButtonType names only Cooldown, Play and Try itself, so Select can come
    // only from the base class's choice; it shows the same challenge icon as Play.
    HookOnShowCallback(std::string(ItemActionState::Select), {this, &CharacterCrewActionButtonWidget::ShowPlayIcon});
    HookOnShowCallback(std::string(ItemActionState::Try), {this, &CharacterCrewActionButtonWidget::ShowTryIcon});
}

void CharacterCrewActionButtonWidget::UpdateButton(const std::string& state) {
    const bool cooldown = state == ItemActionState::Cooldown;
    // This is the length of the rest and takes no time of day, unlike the end time given to the
    // timer in ShowCooldownOffer. It is refreshed in every state, so the length can also be shown
    // while the character is not resting.
    if (_item && _challenge.ChallengeRequirements)
        ShowCooldownText(_cooldownElement, _cooldownText,
                         _challenge.ChallengeRequirements->GetCharactersCooldownTime(_item->ID()));
    SetActive(_containerRoot, !cooldown);
    CharacterActionButtonWidget::UpdateButton(state);
    // The timer and the total length exclude each other: resting shows the time that is left, any
    // other state the length a rest would have. Both are set after the base class's update, so the
    // choice made here is the last one.
    if (_cooldownTimerUpdater)
        _cooldownTimerUpdater->Owner().SetActive(cooldown);
    SetActive(_totalCooldownElement, !cooldown);
}

void CharacterCrewActionButtonWidget::ShowCooldownOffer() {
    if (!_item || !_challenge.ChallengeRequirements)
        return;
    ChallengeRequirements& requirements = *_challenge.ChallengeRequirements;
    const std::string& id = _item->ID();
    const Shared<Currency> cost = requirements.GetCharacterSkipCost(id, Now(), false, SkipCurve());
    if (cost) {
        if (_cooldownPriceDisplay)
            _cooldownPriceDisplay->SetPrice(*cost, false);
        if (_cooldownTimerUpdater) {
            // The offer can be shown many times on one widget. Without removing the old
            // subscription first, each show would add another, and one expiry would refresh the
            // button several times.
            _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
            _cooldownTimerUpdater->OnTimeExpired.Add(this, &CharacterCrewActionButtonWidget::RefreshButton);
            // The end time is for this item's rest under this challenge. When it is reached,
            // RefreshButton takes the button out of Cooldown, provided IsInCooldown agrees.
            _cooldownTimerUpdater->Init(requirements.GetCoolDownEndTime(id, Now()), false, {}, true, true);
        }
    }
    if (!_skipCooldownButton && _skipCooldownWithAdsButton)
        return;
    // Each skip takes the price of the button that was used.
    SetUpSkipButton(_skipCooldownButton, cost, {this, &CharacterCrewActionButtonWidget::HandleRegularSkipButtonResult},
                    _challenge.ChallengeID);
    // The alternative price is asked for separately and may be missing while the regular one
    // exists; SetUpSkipButton then hides this button alone.
    SetUpSkipButton(_skipCooldownWithAdsButton, requirements.GetCharacterSkipCost(id, Now(), true, SkipCurve()),
                    {this, &CharacterCrewActionButtonWidget::HandleSkipButtonResult}, _challenge.ChallengeID);
}

void CharacterCrewActionButtonWidget::HandleSkipButtonResult(PurchaseButton::PurchaseButtonResult result) {
    if (_item)
        SkipPaid(_challenge, _item->ID(), false, this, {this, &CharacterCrewActionButtonWidget::RefreshButton}, result);
}

// This button carries the regular price, so only a currency result counts and the skip is made
// with false, for the regular price. It goes straight to the manager rather than through
// PayAndSkip, since the purchase button has handled the price before it reports.
void CharacterCrewActionButtonWidget::HandleRegularSkipButtonResult(PurchaseButton::PurchaseButtonResult result) {
    if (_item && result == PurchaseButton::PurchaseButtonResult::RequestedByCurrency)
        AppManagers::Challenges().SkipCooldown(_challenge.ChallengeID, _item->ID(), false,
                                               {this,
                                                [this](const PurchaseEventData& data) {
                                                    if (data.Status == PurchaseStatus::Success)
                                                        RefreshButton();
                                                }},
                                               false);
}

// The press on the resting button itself, apart from the purchase buttons beside it: the price is
// charged through the shop in PayAndSkip.
void CharacterCrewActionButtonWidget::OnCooldownButtonPressed() {
    if (_item)
        PayAndSkip(_challenge, _item->ID(), false, this, {this, &CharacterCrewActionButtonWidget::RefreshButton});
}

void CharacterCrewActionButtonWidget::ShowPlayIcon() {
    RequestIcon(_playChallengeIconLoader, _challenge.ChallengeUIData);
}

void CharacterCrewActionButtonWidget::ShowTryIcon() {
    RequestIcon(_tryChallengeIconLoader, _challenge.ChallengeUIData);
}

void CharacterCrewActionButtonWidget::OnPlayButtonPressed() {
    if (!_item)
        return;
    // Id and outfit are compared together, so the selected character in another outfit is selected
    // again. The selection comes before the travel, so that the challenge is entered with the
    // character on show. Without a travel handler the press does no more than select.
    if (!CharactersManager::IsSelected(_item->ID(), _selectedSkin))
        OnSelectButtonPressed();
    if (_challenge.HandleTravel)
        _challenge.HandleTravel();
}

void CharacterCrewActionButtonWidget::OnTryButtonPressed() {
    if (!_item)
        return;
    // The trial lasts one run. It is granted before OnPlayButtonPressed, which goes on to select
    // the character and travel; the other way round, the selection would come while the trial did
    // not exist yet.
    AppManagers::Characters().TryCharacter(CharacterOutfitIdentifier::FromID(_item->ID()), RewardOrigin::TryAnItem,
                                           ExpirationType::Runs, 1);
    OnPlayButtonPressed();
}

// A timer that runs out while the widget is disabled must not refresh it. ShowCooldownOffer
// subscribes again at the next show.
void CharacterCrewActionButtonWidget::OnDisable() {
    CharacterActionButtonWidget::OnDisable();
    if (_cooldownTimerUpdater)
        _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
}

// Boards.

void BoardCrewActionButtonWidget::SetChallenge(CrewChallengeBinding binding) {
    _challenge = std::move(binding);
    RefreshIfBound();
}

// Unlike the character's version, an owned board needs no requirements here: without them it
// cannot be resting and gives Play. Requirements are needed only for a rest or a trial, and a
// board that is neither owned in this skin nor tryable goes to the base class.
std::string BoardCrewActionButtonWidget::GetButtonType() {
    const AvailableBoard* board = Board();
    const ChallengeRequirements* requirements = _challenge.ChallengeRequirements.get();
    if (board) {
        const std::string& id = board->ID();
        const bool resting = requirements && requirements->IsInCooldown(id, Now());
        if (board->IsOwned() && board->IsSkinOwned(_selectedSkin))
            return std::string(resting ? ItemActionState::Cooldown : ItemActionState::Play);
        if (requirements && requirements->IsTryableBoard(id))
            return std::string(resting ? ItemActionState::Cooldown : ItemActionState::Try);
    }
    return BoardActionButtonWidget::GetButtonType();
}

void BoardCrewActionButtonWidget::OnCreate() {
    BoardActionButtonWidget::OnCreate();
    HookOnShowCallback(std::string(ItemActionState::Cooldown), {this, &BoardCrewActionButtonWidget::ShowCooldownOffer});
    HookOnShowCallback(std::string(ItemActionState::Play), {this, &BoardCrewActionButtonWidget::ShowPlayIcon});
    HookOnShowCallback(std::string(ItemActionState::Try), {this, &BoardCrewActionButtonWidget::ShowTryIcon});
}

void BoardCrewActionButtonWidget::UpdateButton(const std::string& state) {
    if (_item && _challenge.ChallengeRequirements)
        ShowCooldownText(_cooldownElement, _cooldownText,
                         _challenge.ChallengeRequirements->GetBoardCooldownTime(_item->ID()));
    BoardActionButtonWidget::UpdateButton(state);
    // Outside Cooldown the button is always hidden here. In Cooldown its visibility is left to
    // ShowCooldownOffer, which hides it when there is no alternative price.
    if (state != ItemActionState::Cooldown && _alternativeCooldownSkipButton)
        _alternativeCooldownSkipButton->Owner().SetActive(false);
}

void BoardCrewActionButtonWidget::ShowCooldownOffer() {
    if (!_item || !_challenge.ChallengeRequirements)
        return;
    ChallengeRequirements& requirements = *_challenge.ChallengeRequirements;
    const std::string& id = _item->ID();
    if (const Shared<Currency> cost = requirements.GetBoardSkipCost(id, Now(), false, SkipCurve());
        cost && _cooldownPriceDisplay)
        _cooldownPriceDisplay->SetPrice(*cost, false);
    // The timer starts whether or not a price came back, so the rest is counted down even where no
    // regular skip is sold. The old subscription goes first, so repeated shows leave a single one.
    if (_cooldownTimerUpdater) {
        _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
        _cooldownTimerUpdater->OnTimeExpired.Add(this, &BoardCrewActionButtonWidget::RefreshButton);
        _cooldownTimerUpdater->Init(requirements.GetCoolDownEndTime(id, Now()), false, std::string(ReadyInKey), true,
                                    true);
    }
    SetUpSkipButton(_alternativeCooldownSkipButton, requirements.GetBoardSkipCost(id, Now(), true, SkipCurve()),
                    {this, &BoardCrewActionButtonWidget::HandleSkipButtonResult}, _challenge.ChallengeID);
}

void BoardCrewActionButtonWidget::HandleSkipButtonResult(PurchaseButton::PurchaseButtonResult result) {
    if (_item)
        SkipPaid(_challenge, _item->ID(), true, this, {this, &BoardCrewActionButtonWidget::RefreshButton}, result);
}

// True marks the item as a board, both for the price lookup and for the skip.
void BoardCrewActionButtonWidget::OnCooldownButtonPressed() {
    if (_item)
        PayAndSkip(_challenge, _item->ID(), true, this, {this, &BoardCrewActionButtonWidget::RefreshButton});
}

void BoardCrewActionButtonWidget::ShowPlayIcon() {
    RequestIcon(_playChallengeIconLoader, _challenge.ChallengeUIData);
}

void BoardCrewActionButtonWidget::ShowTryIcon() {
    RequestIcon(_tryChallengeIconLoader, _challenge.ChallengeUIData);
}

void BoardCrewActionButtonWidget::OnPlayButtonPressed() {
    if (!_item)
        return;
    if (!BoardsManager::IsSelectedBoard(_item->ID()))
        OnSelectButtonPressed();
    if (_challenge.HandleTravel)
        _challenge.HandleTravel();
}

// Ends the subscription made in ShowCooldownOffer, so an expiry cannot refresh a disabled button.
void BoardCrewActionButtonWidget::OnDisable() {
    BoardActionButtonWidget::OnDisable();
    if (_cooldownTimerUpdater)
        _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
}

// `_challenge` is not among the reflected fields of either widget; it comes at run time through
// SetChallenge.
VORN_REFLECT(CharacterCrewActionButtonWidget, CharacterActionButtonWidget) {
    FIELDS(_cooldownTimerUpdater, _cooldownPriceDisplay, _totalCooldownElement, _cooldownElement, _cooldownText,
           _skipCooldownButton, _skipCooldownWithAdsButton, _playChallengeIconLoader, _tryChallengeIconLoader);
}
VORN_REFLECT(BoardCrewActionButtonWidget, BoardActionButtonWidget) {
    FIELDS(_cooldownTimerUpdater, _cooldownPriceDisplay, _cooldownElement, _alternativeCooldownSkipButton,
           _cooldownText, _playChallengeIconLoader, _tryChallengeIconLoader);
}

} // namespace VORN::Tarnox
