#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

class RichTextLocalized;
struct MissionEntry;

/// One active mission of the missions editor: its progress, a button that steps it on and one that completes it.
class ActiveMissionDebugItem : public Component {
public:
    /// Null hides the item: the editor may have more items than the set has missions.
    void UpdateDisplay(Shared<MissionEntry> data);
    void UpdateProgress();
    void CompleteMission();

    int Increment() const { return _increment; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _missionDescription;
    Ref<TextLabel> _progressLabel;
    Ref<VORNButton> _progressButton;
    Ref<SceneObject> _disabledProgressButton;
    Ref<VORNButton> _completeButton;
    Ref<TextLabel> _buttonLabel;
    Ref<SceneObject> _checkmark;
    int _increment = 1; ///< The progress step; grows with the goals shown and never shrinks.
    Shared<MissionEntry> _data;
};

} // namespace VORN::Tarnox
