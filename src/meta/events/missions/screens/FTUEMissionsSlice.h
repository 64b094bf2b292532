#pragma once

#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "meta/shared/firsttime/FTUEPopups.h"
#include "records/events/MissionsModel.h"
#include "ui/dialogs/InfoSlice.h"
#include "ui/navigation/TabNavigation.h"

namespace VORN::Tarnox {

/// The missions popup: its button leads on to the longer explanation.
class FTUEMissionsSlice final : public FTUEPopupBase {
public:
    void ButtonAction() override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
