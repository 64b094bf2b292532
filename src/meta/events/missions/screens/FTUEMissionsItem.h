#pragma once

#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "meta/shared/firsttime/FTUEPopups.h"
#include "records/events/MissionsModel.h"
#include "ui/dialogs/InfoSlice.h"
#include "ui/navigation/TabNavigation.h"

namespace VORN::Tarnox {

/// The missions popup is due until the player has seen the missions screen.
class FTUEMissionsItem final : public FTUEPopupItem {
public:
    bool ShouldShow() const override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
