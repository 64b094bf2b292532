/*
 * Gives shop tiles a common way to read a promotion's first display, to turn it into a colour
 * schema or a tap action, and to switch objects and badges. The functions keep no state of their
 * own: callers pass in the promotion, the cell or the node. SchemaOf and ActionFor both go through
 * FirstShopDisplay, so colours and action come from the same display.
 */
#include "meta/store/widgets/SingleItemTileParts.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/CrewMultiplierWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "meta/store/RewardContainerColorReceiver.h"
#include "meta/store/promotions/PromotionSingleItemColorReceiver.h"
#include "meta/store/screens/ShopLayoutGroupCollection.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox::SingleItemTileParts {

void SetAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
    // Empty entries in the list are skipped.
    for (const Ref<SceneObject>& each : objects)
        if (each)
            each->SetActive(active);
}

/// The promotion's first shop display, or null.
Shared<ShopPromotionDisplayData> FirstShopDisplay(const PromotionData* promotion) {
    // A null promotion and one without displays both give null, so callers need a single check.
    return promotion && !promotion->ShopPromotionDisplayData.empty() ? promotion->ShopPromotionDisplayData.front()
                                                                     : nullptr;
}

/// The receiver's default schema, or that of the promotion's first shop display.
std::string SchemaOf(const UIElementColorReceiver& receiver, const PromotionData* promotion) {
    const Shared<ShopPromotionDisplayData> display = FirstShopDisplay(promotion);
    // A display that has no shared data also falls back to the receiver's default.
    return display && display->SharedDisplayData ? display->SharedDisplayData->ColorSchema
                                                 : receiver.DefaultColorSchemaId;
}
/// The action of the promotion's first shop display for the product; empty when there is none.
PromotionsHelper::Action ActionFor(PurchaseFlowController& controller, const ShopWidgetData& cell,
                                   const Shared<PromotionData>& promotion, Shared<ProductData> product) {
    const Shared<ShopPromotionDisplayData> display = FirstShopDisplay(promotion.get());
    // Without a display the tap is treated as OpenPopup. The promotion passed in only settles this
    // type; the action itself gets the scheduled promotion, looked up by the cell's id.
    const CallToActionType type = display ? display->GetCallActionType() : CallToActionType::OpenPopup;
    return PromotionsHelper::GetAction(&controller, type, std::move(product),
                                       ShopManager::GetScheduledPromotionData(cell.Promotion), false);
}

void LogNoProduct(const ShopWidgetData* cell) {
    AppLegacyLoggers::Instance().UI.Error(
        Format("[SingleNonConsumableWidget] No Product set for promotion in group {0}",
               cell ? cell->PromotionGroupId : std::string()));
}

void UpdateBadge(const Ref<BreadcrumbNotificationNode>& node, std::string path) {
    if (!node)
        return;
    // The path goes in first, so that the check looks at the new product's notifications and not
    // at those of the one shown before.
    node->SetPath(std::move(path));
    node->CheckForNotifications();
}

} // namespace VORN::Tarnox::SingleItemTileParts
