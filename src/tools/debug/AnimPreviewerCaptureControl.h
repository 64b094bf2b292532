#pragma once

#include "engine/scene/Component.h"
#include "tools/debug/AnimPreviewerCaptureDialog.h"
#include "tools/debug/ScreenCaptureController.h"

namespace VORN::Tarnox {

class VORNButton;

/// The capture's menu: a button that shows or hides the settings, snapshot and clip buttons, and the messages.
class AnimPreviewerCaptureControl : public Component {
public:
    void ToggleMenu();
    void OpenSettings() {}
    void TakeSnapshot();
    void CaptureAnimation();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    Ref<SceneObject> _popupCaptureDialog;
    Ref<AnimPreviewerCaptureDialog> _captureSettingsDialog;
    Ref<ScreenCaptureController> _screenController;
    Ref<VORNButton> _showMenuButton;
    Ref<VORNButton> _settingsButton;
    Ref<VORNButton> _takeSnapshotButton;
    Ref<VORNButton> _captureAnimationButton;
};

} // namespace VORN::Tarnox
