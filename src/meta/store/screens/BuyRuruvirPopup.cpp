/*
 * Queues navigation to the mini store when the buy handler, exposed through reflection, is called.
 */
#include "meta/store/screens/BuyRuruvirPopup.h"

#include "core/Reflect.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void BuyRuruvirPopup::OnBuyPressed() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMiniStoreView);
}

VORN_REFLECT(BuyRuruvirPopup, Slice) {
    METHODS(OnBuyPressed);
}

} // namespace VORN::Tarnox
