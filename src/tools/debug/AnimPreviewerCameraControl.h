#pragma once

#include "engine/scene/Component.h"
#include "tools/debug/AnimPreviewerCameraDialog.h"

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class VORNButton;

/// The camera's menu: a button that shows or hides the select, save and load buttons. Select does nothing.
class AnimPreviewerCameraControl : public Component {
public:
    void ToggleMenu();
    void SelectCamera() {}
    void SaveCamera();
    void LoadCamera();

protected:
    void Start() override;

private:
    VORN_REFLECTED;

    Ref<Camera> _renderCamera;
    Ref<SceneObject> _popupCameraDialog;
    Ref<AnimPreviewerCameraDialog> _cameraDialog;
    Ref<VORNButton> _showMenuButton;
    Ref<VORNButton> _selectCameraButton;
    Ref<VORNButton> _saveCameraButton;
    Ref<VORNButton> _loadCameraButton;
};

} // namespace VORN::Tarnox
