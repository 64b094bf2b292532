/*
 * Drives the capture menu: its buttons start a snapshot or a clip on the screen controller, and
 * the dialog shows the progress. The controller's OnCaptureReady event leads straight to the
 * dialog's OpenComplete, without passing through this class.
 */
#include "tools/debug/AnimPreviewerCaptureControl.h"

#include "core/Reflect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "tools/debug/AnimationPreviewerParts.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

using AnimPreviewerParts::SetActive;

void AnimPreviewerCaptureControl::Start() {
    SetActive(_popupCaptureDialog, false);
    // ToggleMenu flips each button by its own state, so all three start hidden to move together.
    for (const Ref<VORNButton>& button : {_settingsButton, _takeSnapshotButton, _captureAnimationButton})
        if (button)
            button->Owner().SetActive(false);
    if (_screenController && _captureSettingsDialog)
        _screenController->OnCaptureReady.Add(_captureSettingsDialog.Get(), &AnimPreviewerCaptureDialog::OpenComplete);
}

void AnimPreviewerCaptureControl::OnDestroy() {
    // The subscription was made in the dialog's name, so it is removed with the dialog as key, not
    // this.
    if (_screenController && _captureSettingsDialog)
        _screenController->OnCaptureReady.RemoveAll(_captureSettingsDialog.Get());
}

void AnimPreviewerCaptureControl::ToggleMenu() {
    for (const Ref<VORNButton>& button : {_settingsButton, _takeSnapshotButton, _captureAnimationButton})
        if (button)
            button->Owner().SetActive(!button->Owner().ActiveSelf());
}

void AnimPreviewerCaptureControl::TakeSnapshot() {
    // A running capture is left alone, and the menu then stays as it is.
    if (!_screenController || _screenController->IsCapturing())
        return;
    // The dialog opens before the capture starts, because OpenComplete shows its done message only
    // on an active dialog.
    if (_captureSettingsDialog)
        _captureSettingsDialog->OpenWaiting();
    _screenController->TakeScreenShot();
    ToggleMenu();
}

void AnimPreviewerCaptureControl::CaptureAnimation() {
    if (!_screenController || _screenController->IsCapturing())
        return;
    if (_captureSettingsDialog)
        _captureSettingsDialog->OpenWaiting();
    _screenController->CaptureAnimation();
    ToggleMenu();
}

VORN_REFLECT(AnimPreviewerCaptureControl, Component) {
    FIELDS(_popupCaptureDialog, _captureSettingsDialog, _screenController, _showMenuButton, _settingsButton,
           _takeSnapshotButton, _captureAnimationButton);
    METHODS(ToggleMenu, OpenSettings, TakeSnapshot, CaptureAnimation);
}

} // namespace VORN::Tarnox
