/*
 * Runs the popups' side of the seen mark. Show records an ordinary popup at once and sends its
 * step event, while a gift is left unmarked until MarkClaimed. A popup without an item counts as
 * ordinary and is recorded under its own id.
 */
#include "meta/shared/firsttime/FTUEPopups.h"

#include "core/Reflect.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/menus/UISeenModel.h"
#include "services/analytics/events/FTUEStepEvent.h"
#include "services/analytics/events/SendFTUEStepEvent.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

void FTUEPopupBase::Show() {
    InfoSlice::Show();
    // Also covers popups opened without FTUEPopupItem::ShowPopup, which would have marked them
    // itself.
    if (!_ftuePopupItem || !_ftuePopupItem->SeenOnceClaimed())
        AppManagers::Profiles().Current->UISeen->AddFTUEPopup(_id);
    SendFTUEStepEvent::SendFrom(_ftueStepEvent, *this);
}

void FTUEPopupBase::MarkClaimed() const {
    // The item marks its own id and clears the badge too. Without one only this popup's id is
    // recorded, which is why the two ids must agree.
    if (_ftuePopupItem)
        _ftuePopupItem->MarkAsSeen();
    else
        AppManagers::Profiles().Current->UISeen->AddFTUEPopup(_id);
}

void FTUEPopupBase::ButtonAction() {
    UIManager::Navigation().GoBack();
}

/// Offers a character for signing in.
class FTUEConnectFBCollectSaurus final : public FTUEPopupBase {
    // Replaces the closing of the base: the button leads on to the connect popup and does not go
    // back itself.
    void ButtonAction() override { UIManager::Navigation().QueueNavigation(ViewConfigIds::UiFacebookConnectPopupView); }
};

VORN_REFLECT(FTUEPopupBase, InfoSlice) {
    FIELDS(_ftueStepEvent, _id, _ftuePopupItem);
    METHOD(ButtonAction);
}
VORN_REFLECT(FTUEConnectFBCollectSaurus, FTUEPopupBase) {}

} // namespace VORN::Tarnox
