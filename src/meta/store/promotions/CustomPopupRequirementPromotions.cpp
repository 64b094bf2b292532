/*
 * Answers the popup queue from PromotionsHelper's own check, giving the same answer for any
 * placement.
 */
#include "meta/store/promotions/CustomPopupRequirementPromotions.h"

#include "meta/base/popups/PopupManager.h"
#include "meta/store/promotions/PromotionsHelper.h"

namespace VORN::Tarnox {

bool CustomPopupRequirementPromotions::Validate(PopupPlacement /*placement*/) {
    return PromotionsHelper::CanShowPromotionPopups();
}

} // namespace VORN::Tarnox
