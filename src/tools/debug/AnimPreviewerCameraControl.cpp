/*
 * Starts with the dialog and the three camera buttons hidden, shows or hides the buttons on
 * request, and passes saving and loading on to the camera dialog.
 */
#include "tools/debug/AnimPreviewerCameraControl.h"

#include "core/Reflect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "tools/debug/AnimationPreviewerParts.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

using AnimPreviewerParts::SetActive;

void AnimPreviewerCameraControl::Start() {
    SetActive(_popupCameraDialog, false);
    // Each button may be unset, so every one is checked before use.
    for (const Ref<VORNButton>& button : {_selectCameraButton, _saveCameraButton, _loadCameraButton})
        if (button)
            button->Owner().SetActive(false);
}

void AnimPreviewerCameraControl::ToggleMenu() {
    // Each button flips its own state. They move together because Start hides them all; one
    // switched elsewhere would stay out of step with the others.
    for (const Ref<VORNButton>& button : {_selectCameraButton, _saveCameraButton, _loadCameraButton})
        if (button)
            button->Owner().SetActive(!button->Owner().ActiveSelf());
}

void AnimPreviewerCameraControl::SaveCamera() {
    // Without a dialog assigned the press does nothing. The dialog activates its own object when
    // it opens.
    if (_cameraDialog)
        _cameraDialog->OpenSaveCameraDialog();
}

void AnimPreviewerCameraControl::LoadCamera() {
    if (_cameraDialog)
        _cameraDialog->OpenLoadDialog();
}

VORN_REFLECT(AnimPreviewerCameraControl, Component) {
    FIELDS(_renderCamera, _popupCameraDialog, _cameraDialog, _showMenuButton, _selectCameraButton, _saveCameraButton,
           _loadCameraButton);
    METHODS(ToggleMenu, SelectCamera, SaveCamera, LoadCamera);
}

} // namespace VORN::Tarnox
