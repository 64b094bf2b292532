#pragma once

#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

/// What the store's single-item tiles share: their promotion's shop display, its schema and action, and their badge.
namespace SingleItemTileParts {

void SetAll(const std::vector<Ref<SceneObject>>& objects, bool active);

/// The promotion's first shop display, or null.
Shared<ShopPromotionDisplayData> FirstShopDisplay(const PromotionData* promotion);

/// The receiver's default schema, or that of the promotion's first shop display.
std::string SchemaOf(const UIElementColorReceiver& receiver, const PromotionData* promotion);

/// The action of the promotion's first shop display for the product; empty when there is none.
PromotionsHelper::Action ActionFor(PurchaseFlowController& controller, const ShopWidgetData& cell,
                                   const Shared<PromotionData>& promotion, Shared<ProductData> product);

void LogNoProduct(const ShopWidgetData* cell);

void UpdateBadge(const Ref<BreadcrumbNotificationNode>& node, std::string path);

} // namespace SingleItemTileParts
} // namespace VORN::Tarnox
