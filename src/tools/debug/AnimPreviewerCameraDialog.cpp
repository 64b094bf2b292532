/*
 * Saves the render camera under a name and loads it back, using two panels of one dialog that are
 * never opened together. Both panels work on the same previewer settings, which are written out
 * after each preset added or deleted. The save button follows the typed name and the load button
 * follows the selected preset. The list's events are bound when the load panel opens and released
 * by Close.
 */
#include "tools/debug/AnimPreviewerCameraDialog.h"

#include "core/Reflect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/DropdownList.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/settings/Settings.h"
#include "tools/debug/AnimationPreviewerParts.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

using AnimPreviewerParts::SetActive;
using AnimPreviewerParts::SetButtonEnabled;
using AnimPreviewerParts::SetText;

// The camera control hides the dialog; this first runs when the dialog first opens.
void AnimPreviewerCameraDialog::Start() {
    if (_inputText)
        _inputText->OnValueChanged.Add(this, &AnimPreviewerCameraDialog::OnNameChanged);
}

AnimationPreviewerSettings& AnimPreviewerCameraDialog::Settings() {
    // Fetched on first use and then kept, so all later calls change and save the same settings
    // object.
    if (!_settings)
        _settings = AnimationPreviewerSettings::Fetch();
    return *_settings;
}

void AnimPreviewerCameraDialog::OpenSaveCameraDialog() {
    Owner().SetActive(true);
    SetActive(_saveDialog, true);
    SetActive(_loadDialog, false);
    if (_warningText)
        _warningText->Owner().SetActive(false);
    if (_successText)
        _successText->Owner().SetActive(false);
    // Clearing the field this way does not run OnNameChanged, so the save button has to be
    // disabled explicitly below.
    if (_inputText)
        _inputText->SetTextWithoutNotify("");
    SetButtonEnabled(_saveCameraButton, false);
}

void AnimPreviewerCameraDialog::OnNameChanged(std::string name) {
    SetButtonEnabled(_saveCameraButton, !name.empty());
    // The warning was about the name tried before, so it goes as soon as the name changes.
    if (_warningText)
        _warningText->Owner().SetActive(false);
}

void AnimPreviewerCameraDialog::Save() {
    // Both the camera to read and the field with the name are needed; if either is unset, nothing
    // is saved and no message changes.
    if (!_renderCamera || !_inputText)
        return;
    const bool added = Settings().AddCameraPreset(_inputText->Text(), *_renderCamera);
    // A refused preset changes nothing, so the settings are written only after a successful add.
    // Exactly one of the two messages is then switched on, and the dialog stays open.
    if (added)
        Settings().Save();
    if (_warningText) {
        _warningText->SetText(WarningMessage);
        _warningText->Owner().SetActive(!added);
    }
    if (_successText) {
        _successText->SetText(SuccessMessage);
        _successText->Owner().SetActive(added);
    }
}

void AnimPreviewerCameraDialog::OpenLoadDialog() {
    Owner().SetActive(true);
    SetActive(_saveDialog, false);
    SetActive(_loadDialog, true);
    // Each opening starts with nothing selected, so the load button is disabled until a preset is
    // picked.
    _cameraPresetSelected.clear();
    SetButtonEnabled(_loadCameraButton, false);
    if (_scrollView) {
        // Removing before adding keeps one binding per event even when the panel is opened twice
        // without Close in between; otherwise one click would be handled twice.
        _scrollView->OnSelectionChanged.RemoveAll(this);
        _scrollView->OnSelectionDeleted.RemoveAll(this);
        _scrollView->OnSelectionChanged.Add(this, &AnimPreviewerCameraDialog::OnPresetSelected);
        _scrollView->OnSelectionDeleted.Add(this, &AnimPreviewerCameraDialog::OnPresetDeleted);
    }
    FillList();
}

void AnimPreviewerCameraDialog::FillList() {
    if (_scrollView)
        _scrollView->Fill(Settings().Presets);
}

void AnimPreviewerCameraDialog::SelectPreset(const std::string& name) {
    _cameraPresetSelected = name;
    // An empty name means no selection, which is how DeletePreset clears it.
    SetButtonEnabled(_loadCameraButton, !name.empty());
}

void AnimPreviewerCameraDialog::DeletePreset(const std::string& name) {
    Settings().RemovePreset(name);
    // Written at once, so a deletion stands even if the dialog is closed without loading anything.
    Settings().Save();
    // Deleting the selected preset drops the selection and disables loading; deleting another one
    // leaves _cameraPresetSelected as it is.
    if (_cameraPresetSelected == name)
        SelectPreset({});
    FillList();
}

void AnimPreviewerCameraDialog::Load() {
    const AnimationPreviewerCameraPreset* preset = Settings().GetCameraPreset(_cameraPresetSelected);
    // If the name matches no preset or there is no camera to apply it to, the dialog stays open
    // and unchanged.
    if (!preset || !_renderCamera)
        return;
    preset->ApplySettings(*_renderCamera);
    Close();
}

void AnimPreviewerCameraDialog::Close() {
    // Stops listening to the list before hiding, so a closed dialog does not react to it.
    // OpenLoadDialog binds the events again.
    if (_scrollView) {
        _scrollView->OnSelectionChanged.RemoveAll(this);
        _scrollView->OnSelectionDeleted.RemoveAll(this);
    }
    SetActive(_saveDialog, false);
    SetActive(_loadDialog, false);
    Owner().SetActive(false);
}

VORN_REFLECT(AnimPreviewerCameraDialog, Component) {
    FIELDS(_renderCamera, _saveDialog, _loadDialog, _inputText, _warningText, _successText, _saveCameraButton,
           _loadCameraButton, _scrollView);
    METHODS(OpenSaveCameraDialog, OpenLoadDialog, Save, Load, Close);
}

} // namespace VORN::Tarnox
