#pragma once

#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "meta/shared/firsttime/FTUEPopups.h"
#include "records/events/MissionsModel.h"
#include "ui/dialogs/InfoSlice.h"
#include "ui/dialogs/UIFeedbackQueue.h"
#include "ui/navigation/TabbedNavigationContext.h"

namespace VORN::Tarnox {

/// Opens the missions screen on the achievements only when they have something new and the missions have not.
class MissionsNavigationContext final : public TabbedNavigationContext {
public:
    static constexpr const char* MissionsNavigationMenuItem = "MissionsNavigationContext";

    Shared<StateInfo> GetStateInfo() const override;

private:
    VORN_REFLECTED;

    int _missionsIndex = 0;
    int _achievementsIndex = 1;
};

} // namespace VORN::Tarnox
