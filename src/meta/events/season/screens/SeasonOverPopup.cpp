/*
 * Connects the claim button to HandleClaim for the popup's lifetime, exchanges the remaining event
 * coins on a claim and then navigates back.
 */
#include "meta/events/season/screens/SeasonOverPopup.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// --- Season over -----------------------------------------------------------------------------------------------------

void SeasonOverPopup::OnCreate() {
    Slice::OnCreate();
    if (_claimButton)
        _claimButton->OnClick.Add(this, &SeasonOverPopup::HandleClaim);
}

void SeasonOverPopup::OnDestroy() {
    // Listeners are removed by owner, so a button that outlives the popup cannot call into a
    // destroyed object.
    if (_claimButton)
        _claimButton->OnClick.RemoveAll(this);
}

void SeasonOverPopup::HandleClaim() {
    // The exchange is requested before the popup leaves; GoBack does not depend on its outcome.
    AppManagers::SeasonHunt().ExchangeEventCoins();
    UIManager::Navigation().GoBack();
}
VORN_REFLECT(SeasonOverPopup, Slice) {
    FIELDS(_claimButton);
    METHOD(HandleClaim);
}

} // namespace VORN::Tarnox
