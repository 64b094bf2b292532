/*
 * Fills a skin button from an outfit record and supplies the outfit badge path that the base class
 * asks for when it updates notifications.
 */
#include "meta/crew/screens/OutfitButtonWidget.h"

#include "engine/ui/Image.h"
#include "meta/crew/BoardPowerVisuals.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void OutfitButtonWidget::SetData(const OutfitData& outfitData, Callback selectedCallback) {
    NonConsumableItemSkinButton::SetData(outfitData.ID, std::move(selectedCallback));
    // The null sprite leaves the picture alone, so a button that is filled again changes only its
    // two colours here.
    SetIcon(outfitData.IconBackgroundColor, outfitData.IconForegroundColor, nullptr);
}

std::string OutfitButtonWidget::GetNotificationPath(std::string_view itemId, std::string_view skinId) const {
    return InGameNotificationsHelper::OutfitNotification(itemId, skinId);
}
VORN_REFLECT(OutfitButtonWidget, NonConsumableItemSkinButton) {}

} // namespace VORN::Tarnox
