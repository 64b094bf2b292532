#pragma once

#include "meta/events/missions/screens/MissionStatusOverview.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "meta/shared/firsttime/FTUEPopups.h"
#include "records/events/MissionsModel.h"
#include "ui/dialogs/InfoSlice.h"
#include "ui/dialogs/UIFeedbackQueue.h"
#include "ui/navigation/TabNavigation.h"

namespace VORN::Tarnox {

class VORNButton;

/// A screen that holds only the missions panel: the one that the end screen opens after a run that finished a set.
/// It cannot be closed while the panel plays.
class BaseMissionsSlice : public InfoSlice {
public:
    void PrepareShow() override;
    void PrepareHide() override;

private:
    VORN_REFLECTED;

    void HandleFeedbackStarted();
    void HandleFeedbackDone();
    void HandleClose();

    Ref<MissionStatusOverview> _missionsOverviewWidget;
    Ref<VORNButton> _closeButton;
    Ref<SceneObject> _continueTextRoot;
};

} // namespace VORN::Tarnox
