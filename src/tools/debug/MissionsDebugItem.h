#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/TextLabel.h"
#include "tools/debug/ActiveMissionDebugItem.h"
#include "tools/debug/BaseDebugItem.h"
#include "ui/widgets/VORNButton.h"

#include <vector>

namespace VORN::Tarnox {

/// Edits the player's missions: completes whole sets, up to the last multiplier's, and each active mission.
class MissionsDebugItem : public BaseDebugItem {
public:
    void Refresh();
    void HandleIncreaseMissionSet();
    void HandleMaxMissionSet();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void CompleteAndSkipSet();

    Ref<TextLabel> _missionSetLabel;
    Ref<VORNButton> _increaseSetButton;
    Ref<VORNButton> _maxMissionSetButton;
    Ref<SceneObject> _maxMissionSetDisabledButton;
    std::vector<Ref<ActiveMissionDebugItem>> _activeMissions;
};

} // namespace VORN::Tarnox
