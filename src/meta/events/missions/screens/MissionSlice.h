#pragma once

#include "meta/events/missions/screens/MissionStatusOverview.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "meta/shared/firsttime/FTUEPopups.h"
#include "records/events/MissionsModel.h"
#include "ui/dialogs/InfoSlice.h"
#include "ui/dialogs/UIFeedbackQueue.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/navigation/TabbedSlice.h"

namespace VORN::Tarnox {

/// The missions screen: missions on the first tab, achievements on the second. The back key waits for the missions'
/// animations.
class MissionSlice : public TabbedSlice {
public:
    void PrepareShow() override;
    void UpdateContext() override;
    void PrepareHide() override;

protected:
    void HandleTabSelected(int index) override;

private:
    VORN_REFLECTED;

    void HearBackKey(bool listen);
    void UpdateCurrentPanel();

    Ref<MissionStatusOverview> _missionStatusOverview;
    Ref<TabbedPanel> _achievementStatusOverview;
    int _activeIndex = -1;
};

} // namespace VORN::Tarnox
