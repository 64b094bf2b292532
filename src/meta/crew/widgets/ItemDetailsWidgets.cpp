/*
 * Runs the detail panel for one character or board: texts, skin buttons, event and promotion
 * elements, the action button and the loaded model. DisplayItem stores the item through SetItem,
 * starts a load and lets Populate build the buttons; selecting a button then leads through
 * SelectSkinButton and ShowSkinDetails to UpdateActionButton. The base class holds that flow,
 * while the two subclasses supply the typed item, the model loading and their own reaction to a
 * selection. Model loads finish through callbacks, and a growing _loadRequest number tells a
 * current answer from a late one. Disabling the widget drops the item, so the next DisplayItem
 * rebuilds the panel in full.
 */
#include "meta/crew/widgets/ItemDetailsWidgets.h"

#include "core/Lists.h"
#include "core/Reflect.h"
#include "engine/scene/Transform.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/display/MenuBoardController.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/screens/BoardUpgradeButtonWidget.h"
#include "meta/crew/screens/NonConsumableItemSkinButton.h"
#include "meta/crew/screens/OutfitButtonWidget.h"
#include "meta/crew/widgets/CrewMultiplierWidget.h"
#include "meta/crew/widgets/EventNameWidget.h"
#include "meta/crew/widgets/ItemActionButtons.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/MultiplierWidgets.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/economy/PromotionData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/Utilities.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// Accepts an empty reference, so callers can pass scene elements that have not been assigned.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

// Displaying.

void SkinnableItemDetailsWidget::DisplayItem(Shared<ISkinnableItem> item, std::string selectedSkinId,
                                             bool forceRebuild) {
    // A null item leaves the current display as it is; clearing the item is left to OnDisable.
    if (!item)
        return;
    const Shared<ISkinnableItem> current = Item();
    // Items are compared by ID, not by pointer. A second object with the same ID counts as
    // unchanged, so the widget keeps the object it already holds and just refreshes.
    const bool changed = !current || current->ID() != item->ID();
    // An empty skin ID selects the item's first skin. This has to come before SetItem below,
    // because item is moved from there.
    _selectedSkin = selectedSkinId.empty() ? item->GetSkinId(0) : std::move(selectedSkinId);
    if (forceRebuild || changed) {
        SetItem(std::move(item));
        // The load comes before Populate, which may select a button. For a character that
        // selection starts a second load, which replaces this one; if no button matches
        // _selectedSkin, this first load is the one that stands.
        LoadAndShowItem();
        Populate();
    } else {
        Refresh();
    }
}

void SkinnableItemDetailsWidget::SetVisible(bool visible) {
    Owner().SetActive(visible);
}

// Rebuilds the panel for the stored item: texts and multiplier first, then one spawned button per
// skin. Selecting the matching button at the end fills in the skin-dependent parts.
void SkinnableItemDetailsWidget::Populate() {
    const Shared<ISkinnableItem> item = Item();
    if (!item)
        return;
    // The text receives a function instead of a finished string, so the name comes from whichever
    // item the widget holds when the function runs.
    if (_itemNameText)
        _itemNameText->SetText([this] { return GetLocalizedItemName(); });
    if (_actionButton) {
        _actionButton->Initialize(item);
        _actionButton->SetBundleOfferButton(_bundleOfferButton);
    }
    if (_crewMultiplierWidget)
        _crewMultiplierWidget->ShowStars(GetCrewMultiplierForItem());

    // The old buttons go back to the spawner before the list is cleared, since the list holds the
    // references needed to despawn them.
    for (const Ref<NonConsumableItemSkinButton>& button : _skinButtons)
        if (button && _uiElementSpawner)
            _uiElementSpawner->Despawn(button->GetTransform());
    _skinButtons.clear();
    // This still refers to a button that has just been despawned. If it stayed, the next selection
    // would change that button's state, and a reused button could pass for one already selected.
    _selectedSkinButton = nullptr;
    const int skinCount = item->SkinCount();
    if (_uiElementSpawner && _skinButtonsTemplate)
        for (int index = 0; index < skinCount; ++index)
            _skinButtons.push_back(_uiElementSpawner->Spawn(_skinButtonsTemplate));
    // Reached with no spawner, no template or no skins. No button is selected then, so
    // ShowSkinDetails does not run from here.
    if (_skinButtons.empty())
        return;

    // With a single skin there is nothing to choose, so the row is hidden. The button is still
    // built and selected, because the selection is what fills in the skin details and the action
    // button.
    if (skinCount == 1) {
        SetActive(_skinButtonsRoot, false);
        BuildSkinButton(*_skinButtons[0], 0);
        HandleSkinButtonSelected(*_skinButtons[0]);
        return;
    }
    SetActive(_skinButtonsRoot, true);
    for (int index = 0; index < skinCount; ++index) {
        NonConsumableItemSkinButton& button = *_skinButtons[index];
        BuildSkinButton(button, index);
        if (item->GetSkinId(index) == _selectedSkin)
            HandleSkinButtonSelected(button);
    }
}

// The callback captures a Ref and tests it on each click instead of using a bare this, so a click
// does nothing once that Ref is empty.
NonConsumableItemSkinButton::Callback SkinnableItemDetailsWidget::SelectionCallback() {
    return [widget = Ref<SkinnableItemDetailsWidget>(this)](NonConsumableItemSkinButton& button) {
        if (widget)
            widget->HandleSkinButtonSelected(button);
    };
}

// Shared selection step for both item types. The old button is switched off before the new one is
// switched on, so selecting the same button again still leaves it marked as selected.
void SkinnableItemDetailsWidget::SelectSkinButton(NonConsumableItemSkinButton& skinButton) {
    if (_selectedSkinButton)
        _selectedSkinButton->SetSelectionState(false);
    skinButton.SetSelectionState(true);
    _selectedSkinButton = Ref<NonConsumableItemSkinButton>(&skinButton);
    // Must be set before ShowSkinDetails, because the offer timer, the promotion lookup and the
    // localized skin name read _selectedSkin and not the argument.
    _selectedSkin = skinButton.SkinId();
    ShowSkinDetails(_selectedSkin);
    // Cleared after ShowSkinDetails, where UpdateActionButton syncs the action button's node to
    // this one; clearing earlier would make that sync see the node already cleared.
    if (const Ref<BreadcrumbNotificationNode> node = skinButton.NotificationNode())
        node->ClearNotification();
}

// The base reaction is selection alone. CharacterDetailsWidget adds a model load and
// BoardDetailsWidget changes the upgrades shown on the model.
void SkinnableItemDetailsWidget::HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) {
    SelectSkinButton(skinButton);
}

void SkinnableItemDetailsWidget::HideEventAndPromotionElements() {
    if (_multiplierWidget)
        _multiplierWidget->Hide();
    SetActive(_eventBanner, false);
    if (_offerTimer)
        _offerTimer->Owner().SetActive(false);
    if (_bundleOfferButton)
        _bundleOfferButton->Owner().SetActive(false);
}

// Boards use this as well: both widgets read events, promotions and challenges through the
// characters manager.
const ItemSources& SkinnableItemDetailsWidget::Sources() {
    return AppManagers::Characters().Sources();
}

// Fills in the parts that depend on the skin. The timer has several possible sources, and they run
// in a fixed order: event, promotion, then season hunt or challenge. A later source that sets the
// timer replaces the earlier end time.
void SkinnableItemDetailsWidget::ShowSkinDetails(const std::string& skinId) {
    const Shared<ISkinnableItem> item = Item();
    if (!item)
        return;
    if (_skinNameText) {
        const bool show = ShouldShowSkinName(skinId);
        _skinNameText->Owner().SetActive(show);
        if (show)
            _skinNameText->SetText([this] { return GetLocalizedSkinName(); });
    }
    // The steps below mostly switch elements on, so everything starts hidden; otherwise a banner
    // or timer from the previous skin would remain.
    HideEventAndPromotionElements();

    const std::string eventId = GetCurrentEventId();
    if (!eventId.empty()) {
        SetActive(_eventBanner, true);
        if (_eventName)
            _eventName->ShowItemEventName(*item);
        if (_scoreMultiplierGroup && _multiplierWidget)
            _multiplierWidget->SetItemMultipliers(item->ID(), MultiplierType());
        // Event items ask for the event's timer whether or not they are owned, while ZodovEzuzavo
        // items ask for it just until the item is owned. ShowOfferTimerUntil still hides the timer
        // when the selected skin is owned.
        if (Sources().Events && (item->Availability == ItemAvailability::Event ||
                                 (item->Availability == ItemAvailability::ZodovEzuzavo && !item->IsOwned())))
            ShowOfferTimer(Sources().Events->EventTime(eventId));
    }
    if (!item->IsSkinOwned(skinId))
        ShowPromotionElements();

    const Shared<SeasonHunt>& season = AppManagers::Season().CurrentSeasonHunt;
    // A season hunt end time passes through the Happening test in ShowOfferTimer. The challenge
    // branch below has a plain end date and goes straight to ShowOfferTimerUntil.
    if (item->Availability == ItemAvailability::SeasonHuntReward && season && season->Data) {
        ShowOfferTimer(season->TimeSlot);
    } else if (item->Availability == ItemAvailability::Challenge && Sources().Challenges) {
        if (const auto challenge = Sources().Challenges->ChallengeRequiring(item->ItemData()))
            ShowOfferTimerUntil(challenge->EndDate);
    }
    UpdateActionButton(skinId);
    // Raised last, so listeners find the texts, offers and action button already updated for this
    // skin.
    OnSelectionSkinChanged.Raise(skinId);
}

// A slot that is not happening leaves the timer untouched instead of hiding it, so an end time set
// by an earlier source stays.
void SkinnableItemDetailsWidget::ShowOfferTimer(const TimeSlotStatus& status) {
    if (status.Happening)
        ShowOfferTimerUntil(status.EndTime);
}

void SkinnableItemDetailsWidget::ShowOfferTimerUntil(DateTime endTime) {
    if (!_offerTimer)
        return;
    const Shared<ISkinnableItem> item = Item();
    // Owning the selected skin overrides every timer source: the timer is hidden even if an
    // earlier step had shown it.
    if (item && item->IsSkinOwned(_selectedSkin)) {
        _offerTimer->Owner().SetActive(false);
        return;
    }
    _offerTimer->Owner().SetActive(true);
    _offerTimer->SetTargetTime(endTime);
}

// Looks through the shop products that contain the selected skin. The first promotion found is
// offered to the timer and the last bundle promotion found goes to the bundle button.
void SkinnableItemDetailsWidget::ShowPromotionElements() {
    const Shared<ISkinnableItem> item = Item();
    if (!item)
        return;
    ShopManager& shop = AppManagers::Shop();
    Shared<ScheduledPromotionData> bundlePromotion;
    bool timerSet = false;
    for (const Shared<ProductData>& product :
         ShopManager::GetProductsWithItemInGroup(item->ItemData(), _selectedSkin, ProductGroupId())) {
        if (!shop.IsPromotionProduct(product->Id))
            continue;
        const Shared<ScheduledPromotionData> promotion = shop.FindPromotionOf(*product);
        if (!promotion)
            continue;
        // The exchange returns false once, so just the first promotion reaches ShowOfferTimer.
        // With promotions A, B and C in that order, A is used and B and C leave the timer alone,
        // even if A's slot is not happening.
        if (!std::exchange(timerSet, true))
            ShowOfferTimer(SchedulerManager::GetTimeSlotStatus(promotion->TimeSlot()));
        if (product->ProductType == ProductType::Bundle)
            bundlePromotion = promotion;
    }
    if (!_bundleOfferButton)
        return;
    if (!bundlePromotion || !ShopManager::IsValidPromotion(*bundlePromotion, DisplayInfoType::Popup)) {
        _bundleOfferButton->Owner().SetActive(false);
        return;
    }
    // The bundle's popup, as the promotion's own popup action opens it; without one the button would do nothing.
    Delegate<> open = Sources().Promotions ? Sources().Promotions->OpenPromotion(bundlePromotion) : Delegate<>();
    // The same button serves each skin in turn, so earlier handlers are removed first; otherwise
    // one click would open the popups of previously selected skins too.
    _bundleOfferButton->OnClick.Clear();
    // The delegate is tested here before the move below, after which its state could no longer be
    // relied on.
    _bundleOfferButton->Owner().SetActive(static_cast<bool>(open));
    if (open)
        _bundleOfferButton->OnClick.Add(std::move(open));
}

void SkinnableItemDetailsWidget::UpdateActionButton(const std::string& skinId) {
    if (!_actionButton)
        return;
    _actionButton->SetSelectedSkin(skinId);
    // A new state shows the button; it stays away until the model is there.
    if (!_isLoaded)
        _actionButton->Hide();
    // Needs _selectedSkinButton to be the new button already, which SelectSkinButton ensures by
    // assigning it before it calls ShowSkinDetails.
    if (_selectedSkinButton && _selectedSkinButton->NotificationNode() && _actionButton->ButtonNotificationNode())
        _actionButton->ButtonNotificationNode()->SyncToNode(*_selectedSkinButton->NotificationNode());
}

// Loading.

void SkinnableItemDetailsWidget::NotifyLoadingStarted() {
    SetActive(_loadingState, true);
    for (const Ref<SceneObject>& element : _loadingCompletedStateElements)
        SetActive(element, false);
    SetActive(_loadingFailedState, false);
    if (_actionButton)
        _actionButton->Hide();
}

void SkinnableItemDetailsWidget::NotifyLoadingCompleted(bool success) {
    SetActive(_loadingState, false);
    // On failure the completed elements and the action button remain hidden as
    // NotifyLoadingStarted left them, and just the failed state appears.
    if (!success) {
        SetActive(_loadingFailedState, true);
        return;
    }
    for (const Ref<SceneObject>& element : _loadingCompletedStateElements)
        SetActive(element, true);
    if (_actionButton)
        _actionButton->Show();
    // Switching on the completed elements can bring back the skin row if it is one of them, so the
    // rule that a single skin shows no row is applied again.
    const Shared<ISkinnableItem> item = Item();
    if (item && item->SkinCount() == 1)
        SetActive(_skinButtonsRoot, false);
}

// The front elements: the host's depth-tested canvas draws them after the model, so that the model never covers
// them.

void SkinnableItemDetailsWidget::OnEnable() {
    for (const Ref<RectTransform>& element : _frontElements)
        if (element)
            element->Owner().SetActive(true);
}

void SkinnableItemDetailsWidget::OnDisable() {
    for (const Ref<RectTransform>& element : _frontElements)
        if (element)
            element->Owner().SetActive(false);
    // The text functions capture this widget and read its item, so the texts are cleaned and
    // updated before the item is dropped below.
    if (_itemNameText) {
        _itemNameText->Clean();
        _itemNameText->UpdateText();
    }
    if (_skinNameText) {
        _skinNameText->Clean();
        _skinNameText->UpdateText();
    }
    // A virtual call that empties the subclass's typed pointer. With no current item, DisplayItem
    // sees a change next time and rebuilds, even for the same ID.
    SetItem(nullptr);
}

// Characters.

void CharacterDetailsWidget::SetItem(Shared<ISkinnableItem> item) {
    _characterMetaData = std::dynamic_pointer_cast<AvailableCharacter>(std::move(item));
}

int CharacterDetailsWidget::GetCrewMultiplierForItem() const {
    return _characterMetaData ? ScoreMultiplierManager::GetCharacterCrewMultiplier(
                                    CharacterOutfitIdentifier::FromID(_characterMetaData->ID()))
                              : 0;
}

std::string CharacterDetailsWidget::GetLocalizedItemName() const {
    return _characterMetaData ? LocalizationHelper::GetCharacterName(_characterMetaData->ID()) : "";
}

std::string CharacterDetailsWidget::GetLocalizedSkinName() const {
    return _characterMetaData ? LocalizationHelper::GetOutfitName(_characterMetaData->ID(), _selectedSkin) : "";
}

// An empty string means no event, and ShowSkinDetails then skips the banner and the multipliers.
std::string CharacterDetailsWidget::GetCurrentEventId() const {
    const auto& events = Sources().Events;
    return _characterMetaData && _characterMetaData->Data && events
               ? events->EventOfCharacter(*_characterMetaData->Data)
               : std::string();
}

void CharacterDetailsWidget::SetCharacterActive(bool active) {
    if (!_characterModel)
        return;
    _characterModel->GetTransform().SetLocalPosition(Vec3(0, _yOffset, 0));
    _characterModel->Owner().SetActive(active);
}

// Drops the pending request as well as hiding the model, so the previous outfit is not on view
// while the next one loads.
void CharacterDetailsWidget::CleanupLoadedItem() {
    if (!_characterModel)
        return;
    _characterModel->CleanLoadRequest();
    SetCharacterActive(false);
}

// Loads the outfit named by _selectedSkin. Clearing _isLoaded first makes UpdateActionButton keep
// the action button hidden until HandleLoaded runs.
void CharacterDetailsWidget::LoadAndShowItem() {
    CleanupLoadedItem();
    _isLoaded = false;
    NotifyLoadingStarted();
    if (!_characterModel || !_characterMetaData) {
        NotifyLoadingCompleted(false);
        return;
    }
    // Each load takes a new number, and its callbacks compare against the latest. If outfit A is
    // request 5 and outfit B request 6, an answer for A arriving late finds 5 against 6 and is
    // ignored.
    const int request = ++_loadRequest;
    _characterModel->SetLoadingPurpose(OutfitVisualMode::Idle, {OutfitVisualMode::Run, OutfitVisualMode::Menu});
    _characterModel->LoadCharacterOutfit(_characterMetaData->ID(), _selectedSkin,
                                         {this,
                                          [this, request] {
                                              if (request == _loadRequest)
                                                  HandleLoaded();
                                          }},
                                         {this, [this, request] {
                                              if (request == _loadRequest)
                                                  HandleFailed();
                                          }});
}

void CharacterDetailsWidget::HandleLoaded() {
    _isLoaded = true;
    // The result of ShowLoadedOutfit decides whether the model object becomes active.
    SetCharacterActive(_characterModel->ShowLoadedOutfit(_selectedSkin, true));
    NotifyLoadingCompleted(true);
}

void CharacterDetailsWidget::HandleFailed() {
    _isLoaded = false;
    NotifyLoadingCompleted(false);
}

// Leaves the button unbuilt if it is not an outfit button or if the index lies past the outfit
// list, since the number of buttons comes from SkinCount and not from that list.
void CharacterDetailsWidget::BuildSkinButton(NonConsumableItemSkinButton& button, int index) {
    auto* outfitButton = dynamic_cast<OutfitButtonWidget*>(&button);
    if (!outfitButton || !_characterMetaData || index >= static_cast<int>(_characterMetaData->Data->Outfits.size()))
        return;
    const OutfitData& outfit = *_characterMetaData->Data->Outfits[index];
    outfitButton->SetData(outfit, SelectionCallback());
    outfitButton->SetLocked(_characterMetaData->IsOutfitLocked(outfit.ID));
    outfitButton->UpdateButtonNotifications(_characterMetaData->ID(), _characterMetaData->IsOutfitOwned(outfit.ID));
}

void CharacterDetailsWidget::HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) {
    // Selection comes first because it updates _selectedSkin, which the load reads; in the other
    // order the previous outfit would be loaded.
    SelectSkinButton(skinButton);
    LoadAndShowItem();
}

void CharacterDetailsWidget::UpdateActionButton(const std::string& skinId) {
    SkinnableItemDetailsWidget::UpdateActionButton(skinId);
    // Read after the base call, which has passed the new skin to the action button, so the banner
    // follows the state for that skin.
    if (_facebookBanner && _actionButton)
        _facebookBanner->SetActive(_actionButton->ButtonType == ItemActionState::FacebookLogin);
}

void CharacterDetailsWidget::OnEnable() {
    SkinnableItemDetailsWidget::OnEnable();
    // OnDisable resets _isLoaded, so a character given to the widget before it is enabled again is
    // loaded here.
    if (!_characterMetaData || _isLoaded)
        SetCharacterActive(true);
    else
        LoadAndShowItem();
    CharactersManager& characters = AppManagers::Characters();
    characters.OnCharacterAdded.Add(this, &CharacterDetailsWidget::HandleCharacterAdded);
    characters.OnOutfitAdded.Add(this, &CharacterDetailsWidget::HandleCharacterAdded);
}

void CharacterDetailsWidget::OnDisable() {
    // The base call drops the item first; the model is then hidden and its pending load cleaned.
    SkinnableItemDetailsWidget::OnDisable();
    SetCharacterActive(false);
    if (_characterModel)
        _characterModel->CleanLoadRequest();
    _isLoaded = false;
    CharactersManager& characters = AppManagers::Characters();
    characters.OnCharacterAdded.RemoveAll(this);
    characters.OnOutfitAdded.RemoveAll(this);
}

// Boards.

void BoardDetailsWidget::SetItem(Shared<ISkinnableItem> item) {
    _boardMetaData = std::dynamic_pointer_cast<AvailableBoard>(std::move(item));
}

// The multiplier is looked up with DefaultSkinId, so it does not depend on which upgrade is
// selected.
int BoardDetailsWidget::GetCrewMultiplierForItem() const {
    return _boardMetaData ? ScoreMultiplierManager::GetBoardCrewMultiplier(
                                BoardUpgradeIdentifier::FromIDs(_boardMetaData->ID(), std::string(DefaultSkinId)))
                          : 0;
}

std::string BoardDetailsWidget::GetLocalizedItemName() const {
    return _boardMetaData ? LocalizationHelper::GetBoardName(_boardMetaData->ID()) : "";
}

// For boards the skin name label carries the board's description, which is the same for each
// upgrade.
std::string BoardDetailsWidget::GetLocalizedSkinName() const {
    return _boardMetaData ? LocalizationHelper::GetBoardDescription(_boardMetaData->ID()) : "";
}

std::string BoardDetailsWidget::GetCurrentEventId() const {
    const auto& events = Sources().Events;
    return _boardMetaData && _boardMetaData->Data && events ? events->EventOfBoard(*_boardMetaData->Data)
                                                            : std::string();
}

// The description gives way to the power name: it shows just when the displayed variation is
// missing or has no power. ShowSkinDetails must therefore set _displayedVariationData before the
// base class asks.
bool BoardDetailsWidget::ShouldShowSkinName(const std::string& /*skinId*/) const {
    return _boardMetaData && _boardMetaData->Data->ShowDescriptionLabel &&
           (!_displayedVariationData || _displayedVariationData->PowerType == HoverboardPowerType::None);
}

void BoardDetailsWidget::SetCharacterActive(bool active) {
    if (!_characterModel)
        return;
    _characterModel->GetTransform().SetLocalPosition(Vec3(0, _yOffset, 0));
    // Hides the model through its own visibility instead of deactivating its object, as the
    // character widget does. The object itself is switched in OnEnable and OnDisable.
    _characterModel->SetVisible(active);
}

void BoardDetailsWidget::SetVisible(bool visible) {
    SkinnableItemDetailsWidget::SetVisible(visible);
    if (_characterLoaded && _characterModel)
        _characterModel->SetVisible(visible);
}

// Leaves _characterLoaded set, so the next board can reuse the rider that is already on the model.
void BoardDetailsWidget::CleanupLoadedItem() {
    SetCharacterActive(false);
    _isLoaded = false;
}

// Loads in two stages, first the selected rider and then, from HandleCharacterLoaded, the board.
// Until the board is in place _boardShown stays false, which holds back the preview animations.
void BoardDetailsWidget::LoadAndShowItem() {
    CleanupLoadedItem();
    NotifyLoadingStarted();
    _boardShown = false;
    if (!_characterModel || !_boardMetaData) {
        NotifyLoadingCompleted(false);
        return;
    }
    const CharacterOutfitIdentifier rider = CharactersManager::SelectedCharacter();
    // When the same rider is still loaded, going from one board to the next skips the first stage
    // and requests just the board.
    if (_characterLoaded && rider == _loadedCharacter) {
        HandleCharacterLoaded();
        return;
    }
    _loadedCharacter = rider;
    const int request = ++_loadRequest;
    _characterModel->LoadAndShowCharacter(rider.Character, rider.Outfit, OutfitVisualMode::Menu, false,
                                          {this,
                                           [this, request] {
                                               if (request == _loadRequest)
                                                   HandleCharacterLoaded();
                                           }},
                                          {this, [this, request] {
                                               if (request == _loadRequest)
                                                   HandleCharacterFailed();
                                           }});
}

void BoardDetailsWidget::HandleCharacterLoaded() {
    _characterLoaded = true;
    // The rider stays hidden between the two stages and reappears with the board in
    // HandleBoardLoaded.
    SetCharacterActive(false);
    // The board stage takes its own number, which also makes earlier callbacks stale. If the rider
    // was request 3, the board becomes 4, and a further board with the same rider becomes 5, so an
    // answer to 4 is then ignored.
    const int request = ++_loadRequest;
    // All upgrades are requested up front, so ShowBoardWith can later switch between combinations
    // without starting another load here.
    const std::vector<std::string> upgrades = _boardMetaData->Data->GetAllUpgradeIds();
    _characterModel->LoadHoverboard(_boardMetaData->ID(), upgrades,
                                    {this,
                                     [this, request] {
                                         if (request == _loadRequest)
                                             HandleBoardLoaded();
                                     }},
                                    {this, [this, request] {
                                         if (request == _loadRequest)
                                             HandleBoardFailed();
                                     }});
}

void BoardDetailsWidget::HandleCharacterFailed() {
    // _loadedCharacter already names this rider, so the cleared flag is what makes the next
    // LoadAndShowItem request the rider again.
    _characterLoaded = false;
    SetCharacterActive(false);
    NotifyLoadingCompleted(false);
}

void BoardDetailsWidget::HandleBoardLoaded() {
    SetCharacterActive(true);
    // The order matters: ShowBoardWith returns early unless _isLoaded is set, and the intro
    // animation needs _boardShown, which ShowBoardWith sets.
    _isLoaded = true;
    if (_actionButton) {
        _actionButton->Owner().SetActive(true);
        _actionButton->SetSelectedSkin(_selectedSkin);
    }
    NotifyLoadingCompleted(true);
    ShowBoardWith(_boardMetaData->GetActiveUpgrades());
    _characterModel->PrepareForHoverboardPreview();
    SelectAndPlayIntroAnimation();
}

void BoardDetailsWidget::HandleBoardFailed() {
    SetCharacterActive(false);
    _isLoaded = false;
    NotifyLoadingCompleted(false);
}

void BoardDetailsWidget::ShowBoardWith(std::span<const std::string> upgrades) {
    if (!_isLoaded || !_characterModel)
        return;
    _characterModel->ShowHoverboardWithUpgrades(upgrades);
    _boardShown = true;
}

void BoardDetailsWidget::Populate() {
    // Makes the first intro after a rebuild a forced one. The flag stays set until
    // SelectAndPlayIntroAnimation gets past its checks and plays.
    _forcePlayAnimationIntro = true;
    _selectedSkinButton = nullptr;
    SkinnableItemDetailsWidget::Populate();
}

void BoardDetailsWidget::BuildSkinButton(NonConsumableItemSkinButton& button, int index) {
    auto* upgradeButton = dynamic_cast<BoardUpgradeButtonWidget*>(&button);
    if (!upgradeButton || !_boardMetaData)
        return;
    const BoardData& board = *_boardMetaData->Data;
    // Button 0 stands for the board's base look, which is on and unlocked. Upgrades follow,
    // shifted by one: button 3 uses Upgrades[2].
    if (index == 0) {
        upgradeButton->SetData(std::string(DefaultSkinId), board.DefaultVariation.get(), SelectionCallback());
        upgradeButton->SetUpgradePurchaseState(false);
        upgradeButton->SetUpgradeOn(true);
        upgradeButton->SetLocked(false);
        upgradeButton->UpdateButtonNotifications(board.ID, _boardMetaData->IsOwned());
        return;
    }
    if (index - 1 >= static_cast<int>(board.Upgrades.size()))
        return;
    const Shared<BoardUpgradeData>& upgrade = board.Upgrades[index - 1];
    upgradeButton->SetData(upgrade->ID, upgrade->Variation.get(), SelectionCallback());
    upgradeButton->SetUpgradePurchaseState(_boardMetaData->IsUpgradeOwned(upgrade->ID));
    upgradeButton->SetUpgradeOn(_boardMetaData->IsUpgradeOn(upgrade->ID));
    upgradeButton->SetLocked(!_boardMetaData->IsOwned());
    upgradeButton->UpdateButtonNotifications(board.ID, _boardMetaData->IsUpgradeOwned(upgrade->ID));
}

// Handles both a new selection and a second press on the selected button. While the board is still
// loading, ShowBoardWith and the animation do nothing, but the selection and its details still
// update.
void BoardDetailsWidget::HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) {
    if (!_boardMetaData)
        return;
    const std::string& skin = skinButton.SkinId();
    const bool isBaseLook = skin.empty() || skin == DefaultSkinId;
    // A second press replays the preview for the base look and toggles an upgrade that is owned:
    // one that is on is passed false, one that is off true. For an upgrade not owned it does
    // nothing.
    if (_selectedSkinButton.Get() == &skinButton) {
        if (isBaseLook) {
            if (_characterModel && _boardShown)
                _characterModel->PlayHoverboardPreviewAnimation();
        } else if (_boardMetaData->IsUpgradeOwned(skin)) {
            if (const auto boardButton = _actionButton.As<BoardActionButtonWidget>())
                boardButton->OnUpgradeButtonToggled(!_boardMetaData->IsUpgradeOn(skin));
        }
        return;
    }
    // An upgrade not yet owned is previewed by itself, without the active ones. The base look and
    // owned upgrades show the board's active set.
    if (!isBaseLook && !_boardMetaData->IsUpgradeOwned(skin)) {
        const std::string alone[] = {skin};
        ShowBoardWith(alone);
    } else {
        ShowBoardWith(_boardMetaData->GetActiveUpgrades());
    }
    SelectAndPlayIntroAnimation();
    SelectSkinButton(skinButton);
}

void BoardDetailsWidget::ShowSkinDetails(const std::string& skinId) {
    // Set before the base call, whose ShouldShowSkinName check reads it to choose between the
    // description and the power name.
    _displayedVariationData = _boardMetaData ? _boardMetaData->GetVariationData(skinId) : nullptr;
    const bool hasPower = _displayedVariationData && _displayedVariationData->PowerType != HoverboardPowerType::None;
    SetActive(_upgradeNameGroup, hasPower);
    // The function captures its own copy of the variation pointer, so it does not depend on
    // _displayedVariationData, which changes with the next selection.
    if (hasPower && _upgradeNameText)
        _upgradeNameText->SetText([variation = _displayedVariationData] {
            return variation->Name.empty() ? LocalizationHelper::GetBoardPowerName(variation->PowerType)
                                           : LocalizationHelper::GetBoardPowerName(variation.get());
        });
    SkinnableItemDetailsWidget::ShowSkinDetails(skinId);
}

// Used when the same board is displayed again without a forced rebuild. It updates locks,
// notifications and offers on the existing buttons, without spawning new ones or reloading the
// model.
void BoardDetailsWidget::Refresh() {
    if (!_boardMetaData)
        return;
    if (_actionButton)
        _actionButton->SetSelectedSkin(_selectedSkin);
    HideEventAndPromotionElements();
    if (!_boardMetaData->IsSkinOwned(_selectedSkin))
        ShowPromotionElements();
    const bool boardOwned = AppManagers::Boards().IsOwned(BoardUpgradeIdentifier::FromID(_boardMetaData->ID()));
    for (size_t index = 0; index < _skinButtons.size(); ++index) {
        const Ref<NonConsumableItemSkinButton>& button = _skinButtons[index];
        if (!button)
            continue;
        // Button 0 gets no lock update because the base look is not locked; the other buttons are
        // matched to upgrades by their skin ID.
        if (index == 0) {
            button->UpdateButtonNotifications(_boardMetaData->ID(), boardOwned);
        } else if (_boardMetaData->HasUpgrade(button->SkinId())) {
            button->SetLocked(!boardOwned);
            button->UpdateButtonNotifications(_boardMetaData->ID(), _boardMetaData->IsUpgradeOwned(button->SkinId()));
        }
    }
    SelectAndPlayIntroAnimation();
}

void BoardDetailsWidget::SelectAndPlayIntroAnimation() {
    // Returning here leaves _forcePlayAnimationIntro set, so a call made before the board is shown
    // does not use up the forced intro.
    if (!_boardShown || !_characterModel || !_characterModel->BoardController())
        return;
    const Ref<MenuBoardController> board = _characterModel->BoardController();
    _characterModel->PlayHoverboardPreviewAnimation(board->GetMenuIntroAnimation(), board->GetMenuIdleAnimation(),
                                                    _forcePlayAnimationIntro);
    _forcePlayAnimationIntro = false;
}

// Works out which upgrade was just switched on by comparing the active list with the one
// remembered from the previous event, then refreshes the selected button and the model.
void BoardDetailsWidget::HandleUpgradeStateChanged(Shared<AvailableBoard> board) {
    if (!board)
        return;
    std::vector<std::string> active = board->GetActiveUpgrades();
    std::string added;
    // The comparison needs a remembered, non-empty list for the same board and a longer list now.
    // Going from one active upgrade to a different one keeps the size at 1, so nothing is reported
    // as added.
    if (!_previouslyDisplayedBoardID.empty() && board->ID() == _previouslyDisplayedBoardID &&
        !_previouslyDisplayedBoardActiveUpgrades.empty() &&
        active.size() > _previouslyDisplayedBoardActiveUpgrades.size()) {
        // Matches are erased from a copy, so repeated IDs are counted one by one. With {a} before
        // and {a, b} now, a is matched and erased, b is not found, and added becomes b.
        std::vector<std::string> earlier = _previouslyDisplayedBoardActiveUpgrades;
        for (const std::string& upgrade : active) {
            const auto found = std::ranges::find(earlier, upgrade);
            if (found == earlier.end()) {
                added = upgrade;
                break;
            }
            earlier.erase(found);
        }
    }
    _previouslyDisplayedBoardID = board->ID();
    _previouslyDisplayedBoardActiveUpgrades = std::move(active);
    RefreshUpgradeState(std::move(added));
}

void BoardDetailsWidget::RefreshUpgradeState(std::string addedUpgrade) {
    // Stored before the early return, so an older addition does not linger and get animated by a
    // later refresh.
    _lastAddedUpgrade = std::move(addedUpgrade);
    if (!_selectedSkinButton || !_boardMetaData)
        return;
    if (const auto upgradeButton = _selectedSkinButton.As<BoardUpgradeButtonWidget>()) {
        upgradeButton->SetUpgradePurchaseState(_boardMetaData->IsUpgradeOwned(_selectedSkin));
        upgradeButton->SetUpgradeOn(_boardMetaData->IsUpgradeOn(_selectedSkin));
    }
    RefreshBoardModel();
    if (const Ref<BreadcrumbNotificationNode> node = _selectedSkinButton->NotificationNode())
        node->CheckForNotifications();
}

void BoardDetailsWidget::RefreshBoardModel() {
    if (!_boardMetaData || !_isLoaded)
        return;
    ShowBoardWith(_boardMetaData->GetActiveUpgrades());
    SetCharacterActive(true);
    // With no newly added upgrade the general preview plays; otherwise the upgrade's ID is passed
    // so that the animation can depend on it.
    if (_lastAddedUpgrade.empty())
        _characterModel->PlayHoverboardPreviewAnimation();
    else
        _characterModel->PlayHoverboardPreviewAnimation(_lastAddedUpgrade);
}

void BoardDetailsWidget::OnEnable() {
    SkinnableItemDetailsWidget::OnEnable();
    // OnDisable deactivates the model's object, so it is switched back on before the load below
    // uses it.
    if (_characterModel)
        _characterModel->Owner().SetActive(true);
    if (_boardMetaData)
        LoadAndShowItem();
    AppManagers::Boards().OnBoardUpgradeStateChanged.Add(this, &BoardDetailsWidget::HandleUpgradeStateChanged);
}

void BoardDetailsWidget::OnDisable() {
    SkinnableItemDetailsWidget::OnDisable();
    if (_upgradeNameText) {
        _upgradeNameText->Clean();
        _upgradeNameText->UpdateText();
    }
    _characterLoaded = false;
    _isLoaded = false;
    _boardShown = false;
    // Makes callbacks still under way stale. The base call has already dropped the item, and
    // HandleCharacterLoaded and HandleBoardLoaded would otherwise read a null _boardMetaData.
    ++_loadRequest;
    if (_characterModel) {
        _characterModel->CleanLoadRequest();
        _characterModel->Owner().SetActive(false);
    }
    AppManagers::Boards().OnBoardUpgradeStateChanged.RemoveAll(this);
}

// The base registers the fields both widgets share, including _yOffset, which each subclass
// applies to its own model in SetCharacterActive.
VORN_REFLECT(SkinnableItemDetailsWidget, Component) {
    FIELDS(_itemNameText, _skinNameText, _skinButtonsRoot, _skinButtonsTemplate, _uiElementSpawner, _actionButton,
           _eventBanner, _eventName, _scoreMultiplierGroup, _multiplierWidget, _offerTimer, _bundleOfferButton,
           _frontElements, _loadingState, _loadingCompletedStateElements, _loadingFailedState, _crewMultiplierWidget,
           _yOffset);
}
VORN_REFLECT(CharacterDetailsWidget, SkinnableItemDetailsWidget) {
    FIELDS(_characterModel, _facebookBanner);
}
// _characterModel is registered by each subclass and not by the base, as the two widgets drive
// their models through different calls.
VORN_REFLECT(BoardDetailsWidget, SkinnableItemDetailsWidget) {
    FIELDS(_characterModel, _upgradeNameText, _upgradeNameGroup);
}

} // namespace VORN::Tarnox
