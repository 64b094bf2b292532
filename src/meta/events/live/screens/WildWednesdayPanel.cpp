/*
 * Turns a live event's first product into one reward item, shows that item as a character or
 * hoverboard in 3D, and leads from the button to the matching screen. SetData drives it: the item
 * it stores is what the headline, the description and the button read later. While no item is
 * stored, the texts come from the base class and the button does nothing. A lookup that fails is
 * reported to Crashlytics and hides the button instead of reaching the caller.
 */
#include "meta/events/live/screens/WildWednesdayPanel.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/TarnoxException.h"
#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/preview/HoverboardRenderImage.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/RewardItemData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void WildWednesdayPanel::OnCreate() {
    if (_vornButton)
        _vornButton->OnClick.Add(this, &WildWednesdayPanel::OpenProduct);
}

// Takes back what OnCreate added. Both test the button first, as the reference may be unset.
void WildWednesdayPanel::OnDestroy() {
    if (_vornButton)
        _vornButton->OnClick.RemoveAll(this);
}

// Goes from event id to product ids, then to the product and its main item. Only the first product
// id is used, whatever else the event lists.
Shared<RewardItemData> WildWednesdayPanel::FindEventProduct() const {
    const std::string ending = ". Time: " + AppCore::Time().ClientTime().ToString();
    const std::optional<std::vector<std::string>> products = AppManagers::LiveEvents().GetProductsForEvent(EventId());
    if (!products || products->empty())
        throw TarnoxException("No products found for event " + EventId() + ending);
    const Shared<ProductDataCollection> collection = GameDataManager::Instance().Products();
    // Each link may be null and passes null on to the next. A missing collection, an unknown
    // product id and a product without a main item therefore all end in the one check below.
    const Shared<ProductData> product = collection ? collection->GetProduct(products->front()) : nullptr;
    Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    if (!item)
        throw TarnoxException("Null product found for event " + EventId() + ending);
    return item;
}

void WildWednesdayPanel::SetData(std::string eventId) {
    // The id is moved away here, so the parameter must not be read afterwards. FindEventProduct
    // asks EventId() instead.
    DailyEventPanel::SetData(std::move(eventId));
    // Cleared before the lookup, so that a failure for a new event cannot leave the item of the
    // former event behind for the texts and the button.
    _eventProductItem = nullptr;
    try {
        _eventProductItem = FindEventProduct();
    } catch (const TarnoxException&) {
        // Only a TarnoxException is handled here; other exceptions pass through to the caller.
        // std::current_exception gives the exception being handled, so the call has to stay inside
        // the catch block.
        FirebaseCrashlyticsWrapper::LogException(std::current_exception());
        if (_vornButton)
            _vornButton->Owner().SetActive(false);
        return;
    }
    ShowProduct();
    // Has to follow the assignment of the item, because GetHeadlineText and GetDescriptionText
    // fall back to the base texts while it is null.
    SetDescriptionBoxTexts();
}

// Dereferences the item without a test, so call it only once SetData has found one. A reward that
// is neither character nor hoverboard, or whose render reference is unset, activates nothing.
void WildWednesdayPanel::ShowProduct() {
    const RewardItemData& item = *_eventProductItem;
    if (item.Type == RewardType::Character && _characterRender) {
        _characterRender->Owner().SetActive(true);
        _characterRender->ShowCharacter(item.GetCharacterOutfitId(), OutfitVisualMode::Menu, false);
    } else if (item.Type == RewardType::Hoverboard && _boardRender) {
        _boardRender->Owner().SetActive(true);
        _boardRender->ShowBoard(item.GetBoardUpgradeId());
    }
}

// Both renders get the camera and the models' root whatever the item's type, so this does not
// depend on SetData having run.
void WildWednesdayPanel::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelsRoot) {
    if (_characterRender)
        _characterRender->SetRenderElements(renderCamera, modelsRoot);
    if (_boardRender)
        _boardRender->SetRenderElements(renderCamera, modelsRoot);
}

void WildWednesdayPanel::Cleanup() {
    if (_characterRender)
        _characterRender->Cleanup();
    if (_boardRender)
        _boardRender->Cleanup();
}

std::string WildWednesdayPanel::GetHeadlineText() const {
    if (!_eventProductItem)
        return DailyEventPanel::GetHeadlineText();
    const bool character = _eventProductItem->Type == RewardType::Character;
    // The name is that of the character or board itself; which outfit or upgrade is on offer does
    // not enter the text.
    const std::string name =
        character ? LocalizationHelper::GetCharacterName(_eventProductItem->GetCharacterOutfitId().Character)
                  : LocalizationHelper::GetBoardName(_eventProductItem->GetBoardUpgradeId().Board);
    return AppManagers::Localization().FormatString(LocalizationHelper::GetEventHeadlineKey(EventId()), name);
}

std::string WildWednesdayPanel::GetDescriptionText() const {
    if (!_eventProductItem)
        return DailyEventPanel::GetDescriptionText();
    const LocalizationManager& texts = AppManagers::Localization();
    const bool character = _eventProductItem->Type == RewardType::Character;
    const std::string name =
        character ? LocalizationHelper::GetCharacterName(_eventProductItem->GetCharacterOutfitId().Character)
                  : LocalizationHelper::GetBoardName(_eventProductItem->GetBoardUpgradeId().Board);
    const std::string collection = texts.GetString(character ? CharacterCrewTextKey : BoardCollectionTextKey);
    // The name is passed first and the collection text second, for the event's description text to
    // fill in.
    return texts.FormatString(LocalizationHelper::GetEventDescriptionKey(EventId()), name, collection);
}

void WildWednesdayPanel::OpenProduct() {
    if (!_eventProductItem)
        return;
    const RewardItemData& item = *_eventProductItem;
    // Tested before GoBack, so that an item without a screen of its own leaves the player where
    // they are.
    if (item.Type != RewardType::Character && item.Type != RewardType::Hoverboard)
        return;
    UIManager::Navigation().GoBack();
    if (item.Type == RewardType::Character) {
        // The outfit id travels in the panel state, so that the screen is told which item it is
        // opened for. Boards do the same with their upgrade id.
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiCharactersPopupView,
                                                New<ItemPanelStateInfo>(item.GetCharacterOutfitId()));
    } else {
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiBoardsPopupView,
                                                New<ItemPanelStateInfo>(item.GetBoardUpgradeId()));
    }
}
// The event item is not listed, because SetData fills it at run time.
VORN_REFLECT(WildWednesdayPanel, DailyEventPanel) {
    FIELDS(_vornButton, _characterRender, _boardRender);
}

} // namespace VORN::Tarnox
