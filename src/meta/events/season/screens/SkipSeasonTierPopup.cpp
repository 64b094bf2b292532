#include "meta/events/season/screens/SkipSeasonTierPopup.h"

#include "core/Reflect.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/ISeasonHuntManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/SkipSeasonTierPopupStateInfo.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// --- Skip ------------------------------------------------------------------------------------------------------------

void SkipSeasonTierPopup::PrepareShow() {
    Slice::PrepareShow();
    // Only the season screen's skip names a price and a manager; opened without them the popup buys nothing.
    const auto info = Payload<SkipSeasonTierPopupStateInfo>();
    _seasonHuntManager = info ? info->SeasonHuntManager : nullptr;
    if (info && _skipPriceDisplay)
        _skipPriceDisplay->SetPrice(info->SkipPrice, false);
}

void SkipSeasonTierPopup::OnConfirmSkip() {
    if (_seasonHuntManager)
        // The popup stays under the offer of what is missing, so that the player may confirm again with the currency
        // bought.
        _seasonHuntManager->SkipCurrentTier(
            [self = Ref<SkipSeasonTierPopup>(this)](const PurchaseEventData& result) {
                if (self)
                    self->HandlePurchaseConcluded(result);
            },
            {.Show = true, .Closed = [](bool) { AppManagers::Shop().DismissShortfallOffer(true); }});
}

void SkipSeasonTierPopup::HandlePurchaseConcluded(const PurchaseEventData& purchaseEventData) {
    if (purchaseEventData.Status != PurchaseStatus::InsufficientFunds)
        Close();
}

void SkipSeasonTierPopup::Close() {
    UIManager::Navigation().GoBack();
}
VORN_REFLECT(SkipSeasonTierPopup, Slice) {
    FIELDS(_skipPriceDisplay);
    METHODS(OnConfirmSkip, Close);
}

} // namespace VORN::Tarnox
