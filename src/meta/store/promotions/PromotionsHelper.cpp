/*
 * Turns a promotion's call to action into something a button can run, and decides when promotion
 * popups open by themselves. GetAction and OpenPopupCallAction return a closure that navigates or
 * starts a purchase, or an empty Action when there is nothing to do, so callers test it before
 * running it. The automatic path checks time slot, cooldown and ownership, opens the popup through
 * the same closure and then starts the cooldown. Next show times live in the profile's seen
 * records and in a session map that is read first.
 */
#include "meta/store/promotions/PromotionsHelper.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Instance.h"
#include "core/Type.h"
#include "engine/scene/FrameLoop.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/WorldTourStateInfo.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/purchase/PurchaseDisplay.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/ProductPromotionStateInfo.h"
#include "meta/store/screens/ConsumableItemPurchasePopupStateInfo.h"
#include "meta/store/screens/MultiplierUpgradeStateInfo.h"
#include "meta/store/screens/SkinnableItemPurchasePopupStateInfo.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/menus/PromotionSeenInfo.h"
#include "records/menus/UISeenModel.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/navigation/AnalyticsNavigationContext.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/ProductViewConfigMapping.h"
#include "ui/navigation/PromotionPopupTypeMapping.h"
#include "ui/navigation/SliceViewConfigMapping.h"
#include "ui/navigation/TabbedSliceStateInfo.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/navigation/ViewConfigLibrary.h"

namespace VORN::Tarnox {
namespace {

// Tab numbers handed to the store view through TabbedSliceStateInfo; they have to match the order
// of that view's tabs.
constexpr int OffersTab = 0;
constexpr int StoreTab = 1;

NavigationManager& Nav() {
    return UIManager::Navigation();
}

// Empty when there is no UI manager. The three lookups below then return an empty view ID, which
// their callers treat like a type with no view mapped.
Ref<ViewConfigLibrary> Views() {
    const auto manager = UIManager::Instance();
    return manager ? manager->Views : Ref<ViewConfigLibrary>();
}

std::string PromotionView(PromotionPopupType type) {
    const Ref<ViewConfigLibrary> views = Views();
    return views ? views->GetViewPromotionType(type) : std::string();
}

std::string InspectView(ProductType type) {
    const Ref<ViewConfigLibrary> views = Views();
    return views ? views->GetInspectViewForProductType(type) : std::string();
}

std::string RewardView(RewardType type) {
    const Ref<ViewConfigLibrary> views = Views();
    return views ? views->GetViewConfigByRewardType(type) : std::string();
}

// The state object is created inside the closure, so running the same action twice gives each
// navigation its own.
PromotionsHelper::Action Navigate(std::string viewId, int tab) {
    return [viewId = std::move(viewId), tab] { Nav().QueueNavigation(viewId, New<TabbedSliceStateInfo>(tab)); };
}

/// The promotion's data: the linked one, or, before a data pass linked it, the game data's.
Shared<PromotionData> DataOf(const ScheduledPromotionData& promotion) {
    // The fallback may find nothing either, so callers check the result for null.
    return promotion.PromotionData ? promotion.PromotionData : ShopManager::GetPromotionData(promotion.ID);
}

// Needs a current profile with its seen model in place; both are dereferenced directly.
UISeenModel& Seen() {
    return *AppManagers::Profiles().Current->UISeen;
}

DateTime Now() {
    return AppCore::Time().ClientTime();
}

} // namespace

// Next show time by promotion ID, for popups opened in this session. An entry here takes
// precedence over the time in the profile.
OrderedMap<std::string, DateTime> PromotionsHelper::_promotionSessionData;

namespace {

// A session lasts as long as its game: the next game in this process shows its promotions anew.
const FrameHook forgetSession(FramePhase::Shutdown, &PromotionsHelper::ResetSession);

} // namespace

// Takes the action type from the display and the product from the front of the promotion's list,
// so on a promotion of several products the action concerns the first one.
PromotionsHelper::Action PromotionsHelper::GetAction(PurchaseFlowController* controller,
                                                     const Shared<BasePromotionDisplayData>& display,
                                                     const Shared<ScheduledPromotionData>& promotion, bool queuePopup) {
    // A surface without a display, or a promotion not yet resolved, has nothing to do.
    if (!display || !promotion || !promotion->PromotionData)
        return {};
    const std::vector<Shared<ProductData>>& products = promotion->PromotionData->ProductsData;
    Shared<ProductData> product = products.empty() ? nullptr : products.front();
    return GetAction(controller, display->GetCallActionType(), std::move(product), promotion, queuePopup);
}

// Choices made here are fixed when the action is built, not when it runs. Ownership is one of
// them: an action built before a purchase still buys, so surfaces have to ask for a new one
// afterwards. The controller is captured as a raw pointer and must outlive the returned action.
PromotionsHelper::Action PromotionsHelper::GetAction(PurchaseFlowController* controller, CallToActionType type,
                                                     Shared<ProductData> product,
                                                     const Shared<ScheduledPromotionData>& promotion, bool queuePopup) {
    using enum CallToActionType;
    switch (type) {
    case OpenPopup: return OpenPopupCallAction(promotion, std::move(product), queuePopup);
    case PurchaseOrView: {
        if (!promotion || !product)
            return {};
        const Shared<PromotionData> data = DataOf(*promotion);
        // Checked before the controller, so a surface without a purchase controller can still
        // offer the view of an owned promotion.
        if (data && ShopManager::ArePromotionProductsOwned(*data))
            return [data, product] { OpenView(*data, product, false); };
        if (!controller)
            return {};
        return [controller, product] {
            controller->DoPurchase(product, {}, {}, RewardOrigin::Default, RewardPlacement::Store, true);
        };
    }
    case Inspect: {
        if (!product)
            return {};
        // Looked up while building, so an unmapped product type gives an empty action instead of a
        // button that fails when tapped.
        std::string viewId = InspectView(product->ProductType);
        if (viewId.empty()) {
            AppLegacyLoggers::Instance().Meta.Error(
                Format("Inspect Action: No ViewConfig is mapped to product type {0}", EnumName(product->ProductType)));
            return {};
        }
        // Consumables navigate with an analytics context carrying the product's ID; other types go
        // straight to the view. Both build the state info on the tap, so it reflects the
        // characters and boards of that moment.
        if (product->IsConsumableType())
            return [viewId = std::move(viewId), product] {
                Nav().QueueNavigation(
                    AnalyticsNavigationContext::Build(viewId, product->Id, GetInspectStateInfo(product)));
            };
        return [viewId = std::move(viewId), product] { Nav().QueueNavigation(viewId, GetInspectStateInfo(product)); };
    }
    case OpenStore: return Navigate(ViewConfigIds::UiStoreView, StoreTab);
    case OpenOffers: return Navigate(ViewConfigIds::UiStoreView, OffersTab);
    case OpenChallenge: {
        const Shared<PromotionData> data = promotion ? DataOf(*promotion) : nullptr;
        // Only the challenge ID is copied, so the closure does not hold on to the promotion.
        // Without promotion data the ID is empty and the world tour view still opens.
        return [challengeId = data ? data->LinkedChallengeId : std::string()] {
            const auto info = New<WorldTourStateInfo>();
            info->AutoSelectChallengeId = challengeId;
            Nav().QueueNavigation(ViewConfigIds::UiWorldTourView, info);
        };
    }
    case OpenMeCharacters: return Navigate(ViewConfigIds::UiCharactersPopupView, 0);
    case OpenMeBoards: return Navigate(ViewConfigIds::UiBoardsPopupView, 1);
    }
    // Reached only by a value without a case above, since each case returns. A new call to action
    // type needs its own case, or its button gets an empty action.
    EngineLog::Warning(Format("Unhandled call to action type: {0}", static_cast<int>(type)));
    return {};
}

// Has three outcomes: the mapped popup, a direct view of the product when the promotion has no
// popup display, or an empty action when the data or the view mapping is missing.
PromotionsHelper::Action PromotionsHelper::OpenPopupCallAction(const Shared<ScheduledPromotionData>& promotion,
                                                               Shared<ProductData> product, bool queuePopup) {
    if (!promotion)
        return {};
    const Shared<PromotionData> data = DataOf(*promotion);
    if (!data)
        return {};
    if (!data->PopupPromotionDisplayData) {
        AppLegacyLoggers::Instance().Meta.Warning(
            Format(" Promotion id {0} doesn't have a valid Popup Display set in game data. Will proceed to open a "
                   "view...",
                   data->ID));
        // OpenView does nothing without a product, so this fallback has an effect only for callers
        // that pass one.
        return [data, product, queuePopup] { OpenView(*data, product, queuePopup); };
    }
    const PromotionPopupType layout = GetPromotionPopupTypeByPromotionProduct(*data);
    std::string viewId = PromotionView(layout);
    if (viewId.empty()) {
        AppLegacyLoggers::Instance().Meta.Error(
            Format("OpenPopup Action: No ViewConfig is mapped to subtype {0}", EnumName(layout)));
        return {};
    }
    // The popup receives the whole promotion through its state info, so the product is not needed
    // on this path.
    return [viewId = std::move(viewId), promotion] {
        Nav().QueueNavigation(viewId, GetPromotionPopupStateInfo(promotion));
    };
}

// An explicit subtype in the popup display wins. Otherwise the product count decides: exactly
// three products give ThreeSeparateItems, while one, two or four give SingleProduct.
PromotionPopupType PromotionsHelper::GetPromotionPopupTypeByPromotionProduct(const PromotionData& promotion) {
    const Shared<PopupPromotionDisplayData>& popup = promotion.PopupPromotionDisplayData;
    if (popup && popup->SubType != PromotionPopupType::Default)
        return popup->SubType;
    return promotion.ProductsData.size() == 3 ? PromotionPopupType::ThreeSeparateItems
                                              : PromotionPopupType::SingleProduct;
}

// Returns null when the promotion, its data or its popup display is missing. OpenPopupCallAction
// has already checked all three before it builds the closure that calls this.
Shared<StateInfo> PromotionsHelper::GetPromotionPopupStateInfo(const Shared<ScheduledPromotionData>& promotion) {
    if (!promotion)
        return nullptr;
    const Shared<PromotionData> data = DataOf(*promotion);
    if (!data || !data->PopupPromotionDisplayData)
        return nullptr;
    auto info = New<ProductPromotionStateInfo>();
    info->ScheduledPromotionData = promotion;
    info->PromotionDisplayData = data->PopupPromotionDisplayData;
    return info;
}

// The product type picks the kind of state info, which has to be the kind that the view mapped by
// InspectView expects. A new inspectable type therefore needs both a view mapping and a case here.
Shared<StateInfo> PromotionsHelper::GetInspectStateInfo(const Shared<ProductData>& product) {
    if (!product)
        return nullptr;
    const Shared<RewardItemData> main = product->GetMainItem();
    switch (product->ProductType) {
    case ProductType::Character: {
        auto info = New<SkinnableItemPurchasePopupStateInfo>();
        // Without a main item the state info is still returned, with neither item nor skin filled
        // in.
        if (main) {
            const CharacterOutfitIdentifier id = main->GetCharacterOutfitId();
            info->Item = AppManagers::Characters().GetCharacter(id.Character);
            info->SelectedSkinId = id.Outfit;
        }
        return info;
    }
    case ProductType::Hoverboard: {
        auto info = New<SkinnableItemPurchasePopupStateInfo>();
        if (main) {
            const BoardUpgradeIdentifier id = main->GetBoardUpgradeId();
            info->Item = AppManagers::Boards().GetBoard(id.Board);
            info->SelectedSkinId = id.Upgrade;
        }
        return info;
    }
    case ProductType::Upgrade: {
        auto info = New<MultiplierUpgradeStateInfo>();
        info->Product = product;
        info->Text = product->Name;
        info->Description = product->Description;
        return info;
    }
    case ProductType::CurrencyPack:
    case ProductType::LootBox:
    case ProductType::SeasonHuntToken: {
        auto info = New<ConsumableItemPurchasePopupStateInfo>();
        info->Product = product;
        return info;
    }
    default: EngineLog::Error("Product type not supported : " + EnumName(product->ProductType)); return nullptr;
    }
}

// Opens the item panel on one character or hoverboard from the product. Each check that can fail
// comes before the first navigation call, so a product that cannot be viewed leaves the player on
// the current screen.
void PromotionsHelper::OpenView(const PromotionData& promotion, const Shared<ProductData>& product, bool queuePopup) {
    if (!product)
        return;
    Shared<RewardItemData> item = product->GetMainItem();
    // A lone bundle may have a main item with no view of its own, so its first navigable item is
    // preferred. A bundle of a consumable, a hoverboard and a character, in that order, opens the
    // hoverboard. If none qualifies, the main item stays and the next check rejects it.
    if (promotion.ProductsData.size() == 1 && product->ProductType == ProductType::Bundle) {
        const auto navigable = std::ranges::find_if(product->Items, [](const Shared<RewardItemData>& reward) {
            return reward && ValidNavigationForItem(*reward);
        });
        if (navigable != product->Items.end())
            item = *navigable;
    }
    if (!item || !ValidNavigationForItem(*item)) {
        AppLegacyLoggers::Instance().UI.Warning(
            Format("[PromotionsHelper] Product type {0} not valid! Unhandled navigation..",
                   item ? EnumName(item->Type) : std::string("None")));
        return;
    }
    const std::string viewId = RewardView(item->Type);
    if (viewId.empty()) {
        AppLegacyLoggers::Instance().UI.Warning(
            Format(" Navigation failed! There isn't a view mapped for {0}!", EnumName(item->Type)));
        return;
    }
    // The check above lets only characters and hoverboards through, which is why the else branch
    // can read a board ID.
    ItemIdentifier selected;
    if (item->Type == RewardType::Character)
        selected = item->GetCharacterOutfitId();
    else
        selected = item->GetBoardUpgradeId();
    auto info = New<ItemPanelStateInfo>(std::move(selected));
    // Going back has to come first: queued the other way round, the step back would follow the new
    // navigation.
    if (queuePopup)
        Nav().GoBack();
    Nav().QueueNavigation(viewId, info);
}

// Lists the types for which OpenView can read an identifier. Adding one here also needs a branch
// there, because anything other than a character is read as a board.
bool PromotionsHelper::ValidNavigationForItem(const RewardItemData& reward) {
    return reward.Type == RewardType::Character || reward.Type == RewardType::Hoverboard;
}

// Must agree with GetAction: where an owned promotion opens a view, the button has to show View
// and not a price.
PurchaseDisplayState PromotionsHelper::GetButtonVisualState(const BasePromotionDisplayData& display,
                                                            const PromotionData& promotion) {
    const CallToActionType type = display.GetCallActionType();
    // Only PurchaseOrView depends on having a product, so the other types keep their state even
    // with an empty list. This comes first so that ownership is not asked of a promotion with no
    // products.
    if (promotion.ProductsData.empty() && type == CallToActionType::PurchaseOrView) {
        AppLegacyLoggers::Instance().Meta.Warning(" Error fetching the product from the promotion " + promotion.ID +
                                                  " . This shouldn't happen, please check the config for this "
                                                  "promotion!");
        return PurchaseDisplayState::None;
    }
    switch (type) {
    case CallToActionType::PurchaseOrView:
        return ShopManager::ArePromotionProductsOwned(promotion) ? PurchaseDisplayState::View
                                                                 : PurchaseDisplayState::Purchase;
    case CallToActionType::Inspect: return PurchaseDisplayState::None;
    default: return PurchaseDisplayState::View;
    }
}

// An explicit subtype wins, and a promotion without product sales keeps whatever the display says,
// Default included. Mixed content is tested before the single bundle, so a lone bundle that counts
// as mixed gets the MixedContent banner.
PromotionEndRunBannerWidgetType
PromotionsHelper::GetEndRunBannerTypeByPromotionProduct(const PromotionData& promotion) {
    const Shared<EndRunBannerDisplayData>& display = promotion.EndRunBannerDisplayData;
    const PromotionEndRunBannerWidgetType subType =
        display ? display->SubType : PromotionEndRunBannerWidgetType::Default;
    if (subType != PromotionEndRunBannerWidgetType::Default || promotion.ProductSales.empty())
        return subType;
    if (promotion.HasMixedContent())
        return PromotionEndRunBannerWidgetType::MixedContent;
    if (promotion.ProductsData.size() == 1 && promotion.ProductsData.front() &&
        promotion.ProductsData.front()->ProductType == ProductType::Bundle)
        return PromotionEndRunBannerWidgetType::SingleProduct;
    return PromotionEndRunBannerWidgetType::Default;
}

// False only for a promotion of exactly one bundle that holds no consumable item, which includes a
// bundle with no items. Two bundles, a lone product of another type or a null entry all give true.
bool PromotionsHelper::ShouldShowThumbnails(const PromotionData& promotion) {
    if (promotion.ProductsData.size() != 1 || !promotion.ProductsData.front())
        return true;
    const ProductData& product = *promotion.ProductsData.front();
    if (product.ProductType != ProductType::Bundle)
        return true;
    return std::ranges::any_of(product.Items,
                               [](const Shared<RewardItemData>& item) { return item && item->IsConsumable(); });
}

bool PromotionsHelper::TryShowPromotionPopup() {
    // A copy: opening a popup may start a data pass that replaces the list.
    const std::vector<Shared<ScheduledPromotionData>> promotions = AppManagers::Shop().ResolvedPromotions;
    // Opens at most one popup per call, the first in resolved order that qualifies. One that
    // qualifies but fails to open does not end the search.
    for (const Shared<ScheduledPromotionData>& promotion : promotions) {
        if (promotion && CanShowPromotionPopup(*promotion) && ShowPromotionPopup(promotion))
            return true;
    }
    return false;
}

// The ID is looked up among the scheduled promotions, not the resolved list, so activity is
// checked here as well. An unknown ID gives false.
bool PromotionsHelper::TryShowPromotionPopup(std::string_view promotionId) {
    const Shared<ScheduledPromotionData> promotion = ShopManager::GetScheduledPromotionData(promotionId);
    return promotion && ShopManager::IsPromotionActive(*promotion) && CanShowPromotionPopup(*promotion) &&
           ShowPromotionPopup(promotion);
}

// Call only after CanShowPromotionPopup has accepted the promotion: the linked data and its popup
// display are dereferenced below without another check. That check also means the product fallback
// in OpenPopupCallAction is not reached, so a null product is enough.
bool PromotionsHelper::ShowPromotionPopup(const Shared<ScheduledPromotionData>& promotion) {
    const Action open = OpenPopupCallAction(promotion, nullptr, true);
    if (!open)
        return false;
    // The cooldown starts only once the popup has been requested; a promotion with no view mapped
    // returns earlier and keeps its old show time.
    open();
    ResetCooldownForPopup(*promotion->PromotionData->PopupPromotionDisplayData, *promotion->PromotionData);
    return true;
}

// Asks without opening anything or starting a cooldown. True does not promise a popup, because the
// view mapping is looked up only when one is opened.
bool PromotionsHelper::CanShowPromotionPopups() {
    return std::ranges::any_of(AppManagers::Shop().ResolvedPromotions,
                               [](const Shared<ScheduledPromotionData>& p) { return p && CanShowPromotionPopup(*p); });
}

// Accepts only linked data and does not fall back to the game data as DataOf does, which
// ShowPromotionPopup relies on.
bool PromotionsHelper::CanShowPromotionPopup(const ScheduledPromotionData& promotion) {
    if (!SchedulerManager::GetTimeSlotStatus(promotion.TimeSlot()).Happening)
        return false;
    if (!promotion.PromotionData) {
        EngineLog::Warning("Trying to show a promotion with no data - " + promotion.ID);
        return false;
    }
    const PromotionData& data = *promotion.PromotionData;
    // A cooldown of zero or less keeps the promotion from opening by itself; buttons can still
    // open its popup. The test comes before the time check, so such promotions do not touch the
    // seen records.
    return data.PopupPromotionDisplayData && data.PopupPromotionDisplayData->MainScreenCooldownSeconds > 0 &&
           IsMainMenuCooldownOverForPopup(data) && !ShopManager::ArePromotionProductsOwned(data);
}

bool PromotionsHelper::IsMainMenuCooldownOverForPopup(const PromotionData& promotion) {
    // The boundary counts as over: with a next show time of 12:00:00, the popup may show when the
    // client clock reads exactly 12:00:00.
    return GetMainPromotionTimestamp(promotion) <= Now();
}

// The session's time comes first, and the profile's record is consulted only for a promotion that
// has not popped up in this session.
DateTime PromotionsHelper::GetMainPromotionTimestamp(const PromotionData& promotion) {
    if (const DateTime* next = _promotionSessionData.Find(promotion.ID))
        return *next;
    return Seen().GetOrCreatePromotionSeenInfo(promotion.ID)->NextShowTime;
}

void PromotionsHelper::ResetCooldownForPopup(const PopupPromotionDisplayData& popup, const PromotionData& promotion) {
    // The profile's record is updated first and its resulting time copied into the session map, so
    // both hold the same next show time. A repeated showing overwrites the earlier entry.
    const Shared<PromotionSeenInfo> info =
        Seen().CreateOrUpdatePromotionSeenInfo(promotion.ID, Now(), popup.MainScreenCooldownSeconds);
    _promotionSessionData[promotion.ID] = info->NextShowTime;
}

} // namespace VORN::Tarnox
