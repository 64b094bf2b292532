/*
 * Drives the details of one item from a single entry, DisplayItem: a new item is stored, its model
 * load is started and its skin buttons are rebuilt. Selecting a button, by a click or during the
 * rebuild, runs SelectSkinButton and then ShowSkinDetails, which resets and refills the event,
 * offer and action elements. Those steps share _selectedSkin and _isLoaded, so both must be
 * current before details are shown. Subclasses supply the item and the loading, and report
 * progress through the two Notify methods.
 */
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"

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
#include "meta/crew/widgets/SkinnableItemActionButton.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/UIElementSpawner.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

// Accepts an unset reference, so callers needn't test each optional scene object.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
} // namespace

// Displaying.

void SkinnableItemDetailsWidget::DisplayItem(Shared<ISkinnableItem> item, std::string selectedSkinId,
                                             bool forceRebuild) {
    if (!item)
        return;
    const Shared<ISkinnableItem> current = Item();
    const bool changed = !current || current->ID() != item->ID();
    // Settled before the item is moved away below, and before Populate, which looks for the button
    // with this id.
    _selectedSkin = selectedSkinId.empty() ? item->GetSkinId(0) : std::move(selectedSkinId);
    if (forceRebuild || changed) {
        // The order matters: Populate reads the item back through Item(), and the selection it
        // makes ends in UpdateActionButton, which reads _isLoaded and so needs the load to have
        // been started.
        SetItem(std::move(item));
        LoadAndShowItem();
        Populate();
    } else {
        Refresh();
    }
}

void SkinnableItemDetailsWidget::SetVisible(bool visible) {
    Owner().SetActive(visible);
}

void SkinnableItemDetailsWidget::Populate() {
    const Shared<ISkinnableItem> item = Item();
    if (!item)
        return;
    if (_itemNameText)
        _itemNameText->SetText([this] { return GetLocalizedItemName(); });
    // Bound before any skin button is selected. Selection reaches SetSelectedSkin, which refreshes
    // at once and would otherwise combine the new skin id with the previous item.
    if (_actionButton) {
        _actionButton->Initialize(item);
        _actionButton->SetBundleOfferButton(_bundleOfferButton);
    }
    if (_crewMultiplierWidget)
        _crewMultiplierWidget->ShowStars(GetCrewMultiplierForItem());

    // The old buttons are handed back to the spawner before the list forgets them; otherwise each
    // rebuild would leave a row behind.
    for (const Ref<NonConsumableItemSkinButton>& button : _skinButtons)
        if (button && _uiElementSpawner)
            _uiElementSpawner->Despawn(button->GetTransform());
    _skinButtons.clear();
    // Reset with the list, or the next selection would try to deselect a button that has been
    // despawned.
    _selectedSkinButton = nullptr;
    const int skinCount = item->SkinCount();
    if (_uiElementSpawner && _skinButtonsTemplate)
        for (int index = 0; index < skinCount; ++index)
            _skinButtons.push_back(_uiElementSpawner->Spawn(_skinButtonsTemplate));
    // The list is empty when the item has no skins or when the spawner or template is unset. Past
    // this point it has skinCount entries, so button and skin indices match.
    if (_skinButtons.empty())
        return;

    // A single skin offers no choice, so the row is hidden. Its button is still built and
    // selected, whatever id was asked for, because selection is what fills in the details.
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
        // With three skins and _selectedSkin equal to the id at index 1, buttons 0 and 1 are
        // built, 1 is selected, then 2 is built. An id that matches no skin selects nothing, and
        // the skin details aren't shown.
        if (item->GetSkinId(index) == _selectedSkin)
            HandleSkinButtonSelected(button);
    }
}

NonConsumableItemSkinButton::Callback SkinnableItemDetailsWidget::SelectionCallback() {
    // Calls the virtual handler, not SelectSkinButton, so that a subclass's override also sees
    // clicks. The captured reference is tested on each call because a button may keep the callback
    // for longer than the widget lasts.
    return [widget = Ref<SkinnableItemDetailsWidget>(this)](NonConsumableItemSkinButton& button) {
        if (widget)
            widget->HandleSkinButtonSelected(button);
    };
}

void SkinnableItemDetailsWidget::SelectSkinButton(NonConsumableItemSkinButton& skinButton) {
    // The old button is deselected first, so that clicking the selected button again leaves it
    // selected.
    if (_selectedSkinButton)
        _selectedSkinButton->SetSelectionState(false);
    skinButton.SetSelectionState(true);
    _selectedSkinButton = Ref<NonConsumableItemSkinButton>(&skinButton);
    // Stored before the details are shown: the promotion search and the ownership test of the
    // offer timer read this field, not the argument of ShowSkinDetails.
    _selectedSkin = skinButton.SkinId();
    ShowSkinDetails(_selectedSkin);
    // Cleared last, since UpdateActionButton, reached through ShowSkinDetails, syncs the action
    // button's badge to this node.
    if (const Ref<BreadcrumbNotificationNode> node = skinButton.NotificationNode())
        node->ClearNotification();
}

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

const ItemSources& SkinnableItemDetailsWidget::Sources() {
    return AppManagers::Characters().Sources();
}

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
    // The steps below mostly switch elements on, so everything is hidden first; otherwise the
    // previous skin's banner, timer or bundle would remain.
    HideEventAndPromotionElements();

    const std::string eventId = GetCurrentEventId();
    if (!eventId.empty()) {
        SetActive(_eventBanner, true);
        if (_eventName)
            _eventName->ShowItemEventName(*item);
        if (_scoreMultiplierGroup && _multiplierWidget)
            _multiplierWidget->SetItemMultipliers(item->ID(), MultiplierType());
        // Items with Event availability pass whether owned or not, the other kind only until the
        // item is owned. Ownership of the single skin is tested later, in ShowOfferTimerUntil.
        if (Sources().Events && (item->Availability == ItemAvailability::Event ||
                                 (item->Availability == ItemAvailability::ZodovEzuzavo && !item->IsOwned())))
            ShowOfferTimer(Sources().Events->EventTime(eventId));
    }
    if (!item->IsSkinOwned(skinId))
        ShowPromotionElements();

    const Shared<SeasonHunt>& season = AppManagers::Season().CurrentSeasonHunt;
    // Comes after the event and promotion steps, so its end time replaces theirs. If a promotion
    // ends in 2 days and the running season hunt in 9, the timer counts down 9 days.
    if (item->Availability == ItemAvailability::SeasonHuntReward && season && season->Data) {
        ShowOfferTimer(season->TimeSlot);
    } else if (item->Availability == ItemAvailability::Challenge && Sources().Challenges) {
        if (const auto challenge = Sources().Challenges->ChallengeRequiring(item->ItemData()))
            ShowOfferTimerUntil(challenge->EndDate);
    }
    // Follows the promotion step because the action button can ask IsBundleOfferActive, which
    // reads the visibility just set. The event comes last, so listeners find the details complete.
    UpdateActionButton(skinId);
    OnSelectionSkinChanged.Raise(skinId);
}

void SkinnableItemDetailsWidget::ShowOfferTimer(const TimeSlotStatus& status) {
    // A slot that isn't running leaves the timer as it was, including a time set by an earlier
    // step.
    if (status.Happening)
        ShowOfferTimerUntil(status.EndTime);
}

void SkinnableItemDetailsWidget::ShowOfferTimerUntil(DateTime endTime) {
    if (!_offerTimer)
        return;
    const Shared<ISkinnableItem> item = Item();
    // An owned skin needs no deadline, so the timer is switched off even if an earlier step had
    // shown it.
    if (item && item->IsSkinOwned(_selectedSkin)) {
        _offerTimer->Owner().SetActive(false);
        return;
    }
    _offerTimer->Owner().SetActive(true);
    _offerTimer->SetTargetTime(endTime);
}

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
        // The exchange returns the old value, so the timer branch runs for the first promotion
        // found and no other. Given a plain promotion followed by bundles A and B, the timer
        // follows the plain one, while bundlePromotion ends as B.
        if (!std::exchange(timerSet, true))
            ShowOfferTimer(SchedulerManager::GetTimeSlotStatus(promotion->TimeSlot()));
        if (product->ProductType == ProductType::Bundle)
            bundlePromotion = promotion;
    }
    if (!_bundleOfferButton)
        return;
    // Validity is tested only for the bundle kept by the loop; an earlier bundle isn't tried in
    // its place.
    if (!bundlePromotion || !ShopManager::IsValidPromotion(*bundlePromotion, DisplayInfoType::Popup)) {
        _bundleOfferButton->Owner().SetActive(false);
        return;
    }
    // The bundle's popup, as the promotion's own popup action opens it; without one the button would do nothing.
    Delegate<> open = Sources().Promotions ? Sources().Promotions->OpenPromotion(bundlePromotion) : Delegate<>();
    // The same button serves each skin, so the old handlers are removed first, or one click would
    // also open promotions of skins viewed before. Visibility is taken from the delegate before it
    // is moved into the button.
    _bundleOfferButton->OnClick.Clear();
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
    // Gives the action button the badge of the selected skin; skipped unless both sides have a
    // node.
    if (_selectedSkinButton && _selectedSkinButton->NotificationNode() && _actionButton->ButtonNotificationNode())
        _actionButton->ButtonNotificationNode()->SyncToNode(*_selectedSkinButton->NotificationNode());
}

// Loading.

void SkinnableItemDetailsWidget::NotifyLoadingStarted() {
    // Loading, completed and failed are meant to exclude one another. The failed state is cleared
    // as well, so that a retry doesn't show it beside the loading state. _isLoaded isn't changed
    // here or in NotifyLoadingCompleted; the subclass keeps it.
    SetActive(_loadingState, true);
    for (const Ref<SceneObject>& element : _loadingCompletedStateElements)
        SetActive(element, false);
    SetActive(_loadingFailedState, false);
    if (_actionButton)
        _actionButton->Hide();
}

void SkinnableItemDetailsWidget::NotifyLoadingCompleted(bool success) {
    SetActive(_loadingState, false);
    if (!success) {
        // Returns early, so the completed elements and the action button stay hidden, as
        // NotifyLoadingStarted left them.
        SetActive(_loadingFailedState, true);
        return;
    }
    for (const Ref<SceneObject>& element : _loadingCompletedStateElements)
        SetActive(element, true);
    if (_actionButton)
        _actionButton->Show();
    const Shared<ISkinnableItem> item = Item();
    // Repeats what Populate did for a single skin, in case the loop above has just switched the
    // button row back on.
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
    // The labels were given callbacks that capture this widget and ask for the current item's
    // names, so they are cleaned before the item is dropped.
    if (_itemNameText) {
        _itemNameText->Clean();
        _itemNameText->UpdateText();
    }
    if (_skinNameText) {
        _skinNameText->Clean();
        _skinNameText->UpdateText();
    }
    // Once Item() returns null, the next DisplayItem counts as a change and rebuilds, even for the
    // item shown before.
    SetItem(nullptr);
}

VORN_REFLECT(SkinnableItemDetailsWidget, Component) {
    // Lists the element references and the model height. The spawned buttons, the selection and
    // _isLoaded are left out, as they are rebuilt while the widget runs.
    FIELDS(_itemNameText, _skinNameText, _skinButtonsRoot, _skinButtonsTemplate, _uiElementSpawner, _actionButton,
           _eventBanner, _eventName, _scoreMultiplierGroup, _multiplierWidget, _offerTimer, _bundleOfferButton,
           _frontElements, _loadingState, _loadingCompletedStateElements, _loadingFailedState, _crewMultiplierWidget,
           _yOffset);
}

} // namespace VORN::Tarnox
