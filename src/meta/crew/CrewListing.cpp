/*
 * Works out how a shop group offers a character or board, and clears the badges tied to a product
 * and its skin. Both functions work from product records and the app's managers and keep no state
 * of their own.
 */
#include "meta/crew/CrewListing.h"

#include "core/Lists.h"
#include "meta/economy/ShopManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationsHelper.h"

namespace VORN::Tarnox {

ItemAvailability CrewListing::AvailabilityInShop(const SkinnableItemData& item, std::string_view groupId) {
    const auto products = ShopManager::GetProductsWithItemInGroup(item, groupId);
    if (products.empty())
        return ItemAvailability::None;
    // One product that is not a bundle outweighs all bundles: with two bundles and one single
    // product, the single one decides.
    const auto single =
        FindFirst(products, [](const ProductData& product) { return product.ProductType != ProductType::Bundle; });
    if (!single)
        return ItemAvailability::Bundle;
    // Only the first single product is tested for a promotion; later ones do not change the
    // answer.
    return AppManagers::Shop().IsPromotionProduct(single->Id) ? ItemAvailability::Promotion
                                                              : ItemAvailability::ProductGroup;
}

void CrewListing::ClearNotifications(const Shared<ProductData>& product, const std::string& itemPath,
                                     const std::string& skinPath) {
    if (!product)
        return;
    InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
    // The gift badge is keyed by the skin, the offer badge by the product, so both have to be
    // removed.
    if (product->IsFree()) {
        notifications.RemoveNotification(skinPath, UINotificationType::Gift);
        notifications.RemoveNotification(InGameNotificationsHelper::OffersFreeNonConsumable(product->Id),
                                         UINotificationType::Generic);
    }
    if (product->Origin == ProductOrigin::Event)
        notifications.RemoveNotification(itemPath, UINotificationType::Event);
}

} // namespace VORN::Tarnox
