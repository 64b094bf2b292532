/*
 * Declares a component that ties a render camera, a save dialog with a name field and two message
 * labels, and a load dialog with its preset list to one settings object. Presets are named by
 * plain strings throughout. The private handlers for a pick and a deletion pass the name straight
 * to the public SelectPreset and DeletePreset, so an event and a direct call run the same code.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/TextLabel.h"
#include "tools/debug/AnimPreviewerCameraPresetsScrollView.h"
#include "tools/debug/AnimationPreviewer.h"
#include "tools/debug/AnimationPreviewerSettings.h"

#include <string>

namespace VORN {
class Camera;
class InputField;
} // namespace VORN

namespace VORN::Tarnox {

class AnimPreviewerCameraPresetsScrollView;
class VORNButton;

/// The preview camera's menu and its dialog: save the camera under a name, load or delete a preset.
class AnimPreviewerCameraDialog : public Component {
public:
    static constexpr const char* WarningMessage =
        "Invalid name!! Choose a different name to save your camera settings : )";
    static constexpr const char* SuccessMessage =
        "Camera settings added! You can access to all camera presets upon 'camera/load' selection";

    void OpenSaveCameraDialog();
    void OpenLoadDialog();
    void Save();
    void Load();
    void Close();
    void SelectPreset(const std::string& name);
    void DeletePreset(const std::string& name);

    AnimationPreviewerSettings& Settings();

protected:
    void Start() override;

private:
    VORN_REFLECTED;

    void FillList();
    void OnNameChanged(std::string name);
    // Takes the name by value, matching the Event<std::string> that the preset list raises, and
    // adds no logic of its own.
    void OnPresetSelected(std::string name) { SelectPreset(name); }
    void OnPresetDeleted(std::string name) { DeletePreset(name); }

    Ref<Camera> _renderCamera;
    Ref<SceneObject> _saveDialog;
    Ref<SceneObject> _loadDialog;
    Ref<InputField> _inputText;
    Ref<TextLabel> _warningText;
    Ref<TextLabel> _successText;
    Ref<VORNButton> _saveCameraButton;
    Ref<VORNButton> _loadCameraButton;
    Ref<AnimPreviewerCameraPresetsScrollView> _scrollView;
    std::string _cameraPresetSelected;
    Shared<AnimationPreviewerSettings> _settings;
};

} // namespace VORN::Tarnox
