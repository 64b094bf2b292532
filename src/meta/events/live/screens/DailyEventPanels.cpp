/*
 * Fills the panels of the daily events with texts, amounts, 3D models and buttons. SetData is the
 * entry point: the base stores the event id and binds the headline and description, then a
 * weekday's class looks up its own data through the live events manager and shows it. The labels
 * are given functions instead of finished strings, and those functions read the panel's current
 * state through virtual methods. Two of the classes therefore bind their texts a second time once
 * their data is there. When that data is missing, they hide the button and keep the unformatted
 * texts.
 */
#include "meta/events/live/screens/DailyEventPanels.h"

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
#include "meta/multipliers/MultiplierWidgets.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Tabs.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/Localized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

const Log& PanelLog() {
    return AppLegacyLoggers::Instance().Meta;
}

} // namespace

// Cuts at the last space, so that a longer name keeps its leading words together: in "Terrific
// Tuesday" the space is at 8, which gives characters 0 to 7 and then everything from 9 on. An
// empty name has no space and comes back empty on both sides.
std::pair<std::string, std::string> DailyEventNameWidget::SplitName(std::string_view name) {
    const size_t space = name.rfind(' ');
    if (space == std::string_view::npos)
        return {std::string(name), std::string(name)};
    return {std::string(name.substr(0, space)), std::string(name.substr(space + 1))};
}

void DailyEventNameWidget::SetEventText(std::string eventId) {
    _eventId = std::move(eventId);
    // Builds the text function for one label. The id is copied into it, so a label keeps asking
    // for the event it was given even after the widget moves on to another. The display name is
    // looked up and split anew at each call, which lets the words follow the language.
    const auto part = [id = _eventId](bool first) {
        return [id, first] {
            auto [before, after] = SplitName(AppManagers::LiveEvents().GetEventDisplayName(id));
            return first ? before : after;
        };
    };
    if (_firstLabel)
        _firstLabel->SetText(part(true));
    if (_secondLabel)
        _secondLabel->SetText(part(false));
}

void DailyEventPanel::SetData(std::string eventId) {
    // The id has to be stored before the two calls below, since both the name and the texts are
    // made from it. Overrides call this method first for the same reason and then read EventId().
    _eventId = std::move(eventId);
    SetEventName();
    SetDescriptionBoxTexts();
}

void DailyEventPanel::SetEventName() {
    if (_eventName)
        _eventName->SetEventText(_eventId);
}

void DailyEventPanel::SetDescriptionBoxTexts() {
    // The panel outlives neither label, so the texts may ask it again at each change of language.
    if (_descriptionBoxTopText)
        _descriptionBoxTopText->SetText([this] { return GetHeadlineText(); });
    // The call is virtual, so the label gets the text of the derived panel, made from whatever
    // data the panel holds when the function runs.
    if (_descriptionBoxBottomText)
        _descriptionBoxBottomText->SetText([this] { return GetDescriptionText(); });
}

std::string DailyEventPanel::GetHeadlineText() const {
    return AppManagers::Localization().GetString(LocalizationHelper::GetEventHeadlineKey(_eventId));
}

std::string DailyEventPanel::GetDescriptionText() const {
    return AppManagers::Localization().GetString(LocalizationHelper::GetEventDescriptionKey(_eventId));
}

void TerrificTuesdayPanel::OnCreate() {
    if (_buttonCheck)
        _buttonCheck->OnClick.Add(this, &TerrificTuesdayPanel::OpenStore);
}

// Takes back the subscription made in OnCreate, so that the button does not keep a handler that
// points to a destroyed panel.
void TerrificTuesdayPanel::OnDestroy() {
    if (_buttonCheck)
        _buttonCheck->OnClick.RemoveAll(this);
}

void TerrificTuesdayPanel::SetData(std::string eventId) {
    // The base must run first: ShowJackpots asks for its entries by EventId(), which is the
    // previous event's or empty until then.
    DailyEventPanel::SetData(std::move(eventId));
    ShowJackpots();
}

void TerrificTuesdayPanel::ShowJackpots() {
    const LiveEventsManager& events = AppManagers::LiveEvents();
    // Shows the upper bound of a loot table entry as the jackpot. Without an entry it logs which
    // box lacks one and leaves the label's text as it was. The two boxes are handled separately,
    // so one missing entry does not keep the other amount from showing.
    const auto show = [](const Shared<LootTableEntryData>& entry, const Ref<TextLabel>& label, const char* box) {
        if (!entry)
            return PanelLog().ErrorFormat("TerrificTuesdayPanel : No loot table override found for {0}.", box);
        if (label)
            label->SetText(LocalizationExtensions::ToFormattedNumber(entry->Max));
    };
    show(events.GetMegaJackpotRewardEntry(EventId()), _mysteryJackpotText, "mystery box");
    show(events.GetSuperMegaJackpotRewardEntry(EventId()), _superMysteryJackpotText, "super mystery box");
}

void TerrificTuesdayPanel::OpenStore() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiStoreView, New<TabbedSliceStateInfo>(1));
}

void WildWednesdayPanel::OnCreate() {
    if (_vornButton)
        _vornButton->OnClick.Add(this, &WildWednesdayPanel::OpenProduct);
}

void WildWednesdayPanel::OnDestroy() {
    if (_vornButton)
        _vornButton->OnClick.RemoveAll(this);
}

// Takes the first product listed for the event and ignores the rest. It never returns null: an
// absent or empty list throws one message, and a missing collection, product or main item throws
// another. Both messages end with the client time, because which event is on depends on it.
Shared<RewardItemData> WildWednesdayPanel::FindEventProduct() const {
    const std::string ending = ". Time: " + AppCore::Time().ClientTime().ToString();
    const std::optional<std::vector<std::string>> products = AppManagers::LiveEvents().GetProductsForEvent(EventId());
    if (!products || products->empty())
        throw TarnoxException("No products found for event " + EventId() + ending);
    const Shared<ProductDataCollection> collection = GameDataManager::Instance().Products();
    const Shared<ProductData> product = collection ? collection->GetProduct(products->front()) : nullptr;
    Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    if (!item)
        throw TarnoxException("Null product found for event " + EventId() + ending);
    return item;
}

void WildWednesdayPanel::SetData(std::string eventId) {
    DailyEventPanel::SetData(std::move(eventId));
    // Cleared before the lookup, so that a failure leaves no product of an earlier event behind.
    // The texts, EventProductItem() and OpenProduct all take null to mean that there is no
    // product.
    _eventProductItem = nullptr;
    try {
        _eventProductItem = FindEventProduct();
    } catch (const TarnoxException&) {
        // A missing product is reported and does not stop the screen: the panel stays up with its
        // name and general texts, but without a button that would lead nowhere. Other exception
        // types pass through to the caller.
        FirebaseCrashlyticsWrapper::LogException(std::current_exception());
        if (_vornButton)
            _vornButton->Owner().SetActive(false);
        // Must leave here, since ShowProduct dereferences the item without a check.
        return;
    }
    ShowProduct();
    // The base bound the texts before the product was known. Binding them again lets the labels
    // take the versions with the product's name.
    SetDescriptionBoxTexts();
}

// Needs a product to be set. It switches on the one render image that fits the item's type; an
// item that is neither a character nor a board shows no model.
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

// Both render images get the camera and the root, because the display calls this before SetData,
// when it is not yet known whether the product is a character or a board.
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

// With a product, the localized headline is a pattern that takes the product's name. Without one,
// the base returns the same string with nothing filled in.
std::string WildWednesdayPanel::GetHeadlineText() const {
    if (!_eventProductItem)
        return DailyEventPanel::GetHeadlineText();
    const bool character = _eventProductItem->Type == RewardType::Character;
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
    // The second value for the pattern names the set the product belongs to, with one wording for
    // characters and another for boards. The name is passed first and this second, and the
    // localized descriptions have to count on that order.
    const std::string collection = texts.GetString(character ? CharacterCrewTextKey : BoardCollectionTextKey);
    return texts.FormatString(LocalizationHelper::GetEventDescriptionKey(EventId()), name, collection);
}

void WildWednesdayPanel::OpenProduct() {
    if (!_eventProductItem)
        return;
    const RewardItemData& item = *_eventProductItem;
    // The type is checked before any navigation, so that a product without a screen of its own
    // leaves the player where they are instead of only closing the current view.
    if (item.Type != RewardType::Character && item.Type != RewardType::Hoverboard)
        return;
    // Steps back from the view that shows this panel first, and then queues the popup of the item.
    UIManager::Navigation().GoBack();
    if (item.Type == RewardType::Character) {
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiCharactersPopupView,
                                                New<ItemPanelStateInfo>(item.GetCharacterOutfitId()));
    } else {
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiBoardsPopupView,
                                                New<ItemPanelStateInfo>(item.GetBoardUpgradeId()));
    }
}

void CharacterThursdayPanel::OnCreate() {
    if (_vornButton)
        _vornButton->OnClick.Add(this, &CharacterThursdayPanel::OpenCharacter);
}

void CharacterThursdayPanel::OnDestroy() {
    if (_vornButton)
        _vornButton->OnClick.RemoveAll(this);
}

void CharacterThursdayPanel::SetData(std::string eventId) {
    DailyEventPanel::SetData(std::move(eventId));
    // Kept as a member because the description and the button's handler need it after this method
    // has returned.
    _eventMultiplierData = AppManagers::LiveEvents().GetEventCharacterMultiplierData(EventId());
    // Without a multiplier there is no character to show or open, so the button and the multiplier
    // widget are hidden. The texts bound by the base stay, and the description is then left
    // unformatted.
    if (!_eventMultiplierData) {
        PanelLog().Error("Thursday event: No multiplier found for event " + EventId() + "!");
        if (_vornButton)
            _vornButton->Owner().SetActive(false);
        if (_scoreMultiplier)
            _scoreMultiplier->Hide();
        return;
    }
    // Bound again now that the multiplier is known, so that the description can name the value and
    // the character.
    SetDescriptionBoxTexts();
    const std::string& character = _eventMultiplierData->Id;
    if (_eventRender) {
        _eventRender->Owner().SetActive(true);
        // The event names only a character, so the model wears that character's default outfit;
        // OpenCharacter opens the popup on the same one.
        _eventRender->ShowCharacter(CharacterOutfitIdentifier::DefaultFromCharacter(character), OutfitVisualMode::Menu,
                                    false);
    }
    // This is the character's total multiplier from the manager, whereas the description gives the
    // event's own value, so the two numbers may differ.
    if (_scoreMultiplier)
        _scoreMultiplier->SetMultiplier(AppManagers::ScoreMultiplier().GetCharacterTotalMultiplierValue(character));
}

std::string CharacterThursdayPanel::GetDescriptionText() const {
    const std::string text = DailyEventPanel::GetDescriptionText();
    if (!_eventMultiplierData)
        return text;
    // The value is the first argument and the character's name the second. The base text serves as
    // the pattern, so its placeholders must keep to that order.
    return Format(text, _eventMultiplierData->Value, LocalizationHelper::GetCharacterName(_eventMultiplierData->Id));
}

void CharacterThursdayPanel::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelsRoot) {
    if (_eventRender)
        _eventRender->SetRenderElements(renderCamera, modelsRoot);
}

void CharacterThursdayPanel::Cleanup() {
    if (_eventRender)
        _eventRender->Cleanup();
}

void CharacterThursdayPanel::OpenCharacter() {
    // The handler is attached in OnCreate, before SetData has supplied a multiplier, so null has
    // to be handled here too.
    if (!_eventMultiplierData)
        return;
    UIManager::Navigation().QueueNavigation(
        ViewConfigIds::UiCharactersPopupView,
        New<ItemPanelStateInfo>(CharacterOutfitIdentifier::DefaultFromCharacter(_eventMultiplierData->Id)));
}

VORN_REFLECT(DailyEventNameWidget, Component) {
    FIELDS(_firstLabel, _secondLabel);
}
// Lists the references to other components only. The event id is left out, as SetData supplies it
// at run time; the product and multiplier data of the derived panels are left out likewise.
VORN_REFLECT(DailyEventPanel, Component) {
    FIELDS(_timeIndicator, _eventName, _descriptionBoxTopText, _descriptionBoxBottomText);
}
VORN_REFLECT(TerrificTuesdayPanel, DailyEventPanel) {
    FIELDS(_mysteryJackpotText, _superMysteryJackpotText, _buttonCheck);
}
VORN_REFLECT(WildWednesdayPanel, DailyEventPanel) {
    FIELDS(_vornButton, _characterRender, _boardRender);
}
VORN_REFLECT(CharacterThursdayPanel, DailyEventPanel) {
    FIELDS(_vornButton, _scoreMultiplier, _eventRender);
}

} // namespace VORN::Tarnox
