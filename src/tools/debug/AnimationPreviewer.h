#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/Log.h"
#include "foundation/settings/SerializableVector.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VORN {
class AnimationClip;
class Camera;
class DropdownList;
class InputField;
class Pose;
class RawImage;
class RenderTexture;
class Slider;
} // namespace VORN

namespace VORN::Tarnox {

class AnimPreviewerCameraPresetsScrollView;
class VORNButton;

enum class PreviewCameraType { Game, SceneView, Preview, VR, Reflection };

/// One saved camera of the previewer.
struct AnimationPreviewerCameraPreset {
    std::string Name;
    SerializableVector3 Position;
    SerializableVector4 Rotation; ///< A quaternion, x y z w; all zeros stands for no rotation.
    float Fov = 60;               ///< Degrees, vertical.
    float Near = 0.3f;            ///< Metres.
    float Far = 100;              ///< Metres.
    PreviewCameraType CameraType = PreviewCameraType::Game;
    bool IsOrthographic = false;
    float OrthographicSize = 1; ///< Half the height of the view, in metres.

    void CloneSettings(const Camera& camera);
    void ApplySettings(Camera& camera) const;
};

/// The previewer's settings, "animation_previewer": where and how big its captures are, and its camera presets.
/// Presets saved in the previewer are written back to the data folder's file.
struct AnimationPreviewerSettings {
    std::string Output;               ///< A folder; empty is "recordings" of the data folder.
    std::string CaptureName;          ///< Becomes a file name, with invalid characters as "_".
    int ResolutionWidth = 0;          ///< Pixels; 0 is the default, 1920.
    int ResolutionHeight = 0;         ///< Pixels; 0 is the default, 1090.
    bool UseScreenResolution = false; ///< Captures at the screen's size, whatever the two above say.
    std::vector<AnimationPreviewerCameraPreset> Presets;

    /// False for an empty name or one that a preset has.
    bool AddCameraPreset(const std::string& name, const Camera& camera);
    const AnimationPreviewerCameraPreset* GetCameraPreset(const std::string& name) const;
    void RemovePreset(const std::string& name);
    /// Fills what is empty with the defaults, and gives an empty list its two presets.
    void InitializeIfEmpty();

    /// A fresh read of the files, filled in.
    static Shared<AnimationPreviewerSettings> Fetch();
    /// Writes these settings to "settings/animation_previewer.json" of the data folder; a failure is logged.
    void Save() const;
};

/// The characters, outfits, boards, upgrades and clips that the previewer offers, from the packed models. Each list
/// is built on first use and kept for the process.
namespace AnimPreviewerSelectorHelper {
std::vector<std::string> GetCharactersList();
std::vector<std::vector<std::string>> GetOutfitsList();
/// None before the lists are built, or for an unknown character.
std::optional<std::vector<std::string>> GetCharacterOutfits(const std::string& characterId);
std::vector<std::string> GetBoardsList();
std::optional<std::vector<std::string>> GetBoardUpgrades(const std::string& boardId);
/// Every runner shares the same clips.
std::vector<std::string> GetCharacterAnimationsFor(const std::string& characterId);
/// The names of all clips; the first that holds the character's id comes first.
std::vector<std::string> GetAllCharacterAnimations(const std::string& initiallySelectedCharacter);
Shared<AnimationClip> GetCharacterAnimationClip(const std::string& clipName);
/// The model asset of an outfit, or of a board or its upgrade.
std::string CharacterModelId(const std::string& characterId, const std::string& outfitId);
std::string BoardModelId(const std::string& boardId, const std::string& upgradeId);
/// Forgets the lists; for tests.
void Reset();
} // namespace AnimPreviewerSelectorHelper

/// Plays one clip on one model, frame by frame, with its labels, buttons and slider.
class AnimPreviewerPlayer : public Component {
public:
    static constexpr const char* NoClipMessage = "NO CLIP SELECTED YET!!";
    static constexpr const char* NoFramesMessageFormat = "{0}/{1}";

    AnimPreviewerPlayer();
    ~AnimPreviewerPlayer() override;

    void Init(Ref<SceneObject> model, Shared<AnimationClip> clip);
    void Dispose();
    void UpdateStats();
    void PlayCharacterAnimation();
    void PauseCharacterAnimation();
    void StopCharacterAnimation();
    void SetAnimationToFrame(int frame);
    /// Moves on by one frame; the capture steps so.
    void StepFrame();
    int GetCurrentFrame() const;
    int GetTotalFrames() const;
    float GetCurrentTime() const;
    float GetTotalTime() const;
    float GetFrameRate() const;
    void SetFrameRate(float frameRate);
    bool IsPlayable() const;
    bool IsPlaying() const { return _playing; }
    void ToggleMenu();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void OnSliderChanged(float value);
    void SetButtons(bool interactable);
    void ApplyPose();

    Ref<TextLabel> _framesLabel;
    Ref<TextLabel> _clipsLabel;
    Ref<TextLabel> _showButtonText;
    Ref<SceneObject> _contentRoot;
    Ref<VORNButton> _stopButton;
    Ref<VORNButton> _playButton;
    Ref<VORNButton> _pauseButton;
    Ref<VORNButton> _showMenuButton;
    Ref<Slider> _slider;
    float _frameRate = 30; ///< Frames a second of the clips, which the models do not carry.

    Ref<SceneObject> _model;
    Shared<AnimationClip> _currentClip;
    std::unique_ptr<Pose> _pose;
    float _time = 0; ///< Seconds, counting on through the loops.
    bool _playing = false;
};

/// A dropdown with a text filter: typing narrows the options to those that hold the text.
class FilteredDropdown : public Component {
public:
    void Setup(std::vector<std::string> options);
    void SetDefaultOption(std::string option) { _defaultOption = std::move(option); }
    bool IsDefaultSelected() const;
    const std::string& CurrentSelection() const { return _currentSelection; }
    int CurrentSelectionIndex() const { return _currentSelectionIndex; }
    const std::vector<std::string>& CurrentOptions() const { return _currentOptions; }

    void Filter(const std::string& text);
    void Select(int index);

    Event<std::string> OnSelectionChanged;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void Show();

    Ref<TextLabel> _headline;
    Ref<DropdownList> _dropdown;  ///< Unset: the first below.
    Ref<InputField> _filterInput; ///< Unset: the first below.
    std::string _initialText = "Select something";
    std::string _defaultOption;
    std::vector<std::string> _allOptions;
    std::vector<std::string> _currentOptions;
    std::string _currentSelection;
    int _currentSelectionIndex = -1; ///< -1 with nothing to select.
};

/// Wires the choices to the player: a character with an outfit, or a board with an upgrade, and a clip.
class AnimPreviewerDriver : public Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void OnCharacterChanged(std::string character);
    void OnOutfitChanged(std::string outfit);
    void OnBoardChanged(std::string board);
    void OnUpgradeChanged(std::string upgrade);
    void OnClipChanged(std::string clip);
    void ShowModel(const std::string& modelId);

    Ref<FilteredDropdown> _characters;
    Ref<FilteredDropdown> _outfits;
    Ref<FilteredDropdown> _boards;
    Ref<FilteredDropdown> _upgrades;
    Ref<FilteredDropdown> _clips;
    Ref<AnimPreviewerPlayer> _player;
    Ref<Transform> _stage; ///< Where the model stands.
    Ref<SceneObject> _model;
};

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

/// One preset of the load dialog's list: its name, and buttons that pick it or delete it.
class AnimPreviewerPresetItem : public Component {
public:
    void Setup(std::string preset, Delegate<std::string> onSelected, Delegate<std::string> onDeleted);
    void Selected();
    void Deleted();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    Ref<VORNButton> _selectButton;
    Ref<VORNButton> _deleteButton;
    Ref<TextLabel> _text;
    std::string _cameraPreset;
    Delegate<std::string> _onSelectedCallback;
    Delegate<std::string> _onDeletedCallback;
};

/// The load dialog's list of presets, made anew from its template on each fill.
class AnimPreviewerCameraPresetsScrollView : public Component {
public:
    void Fill(const std::vector<AnimationPreviewerCameraPreset>& presets);

    Event<std::string> OnSelectionChanged;
    Event<std::string> OnSelectionDeleted;

private:
    VORN_REFLECTED;

    Ref<Transform> _scrollView;      ///< The list's content, where the entries go.
    Ref<SceneObject> _entryTemplate; ///< With an AnimPreviewerPresetItem; stays hidden.
    std::vector<std::string> _cameraPresets;
    std::vector<Ref<AnimPreviewerPresetItem>> _items;
};

/// Renders the preview camera into a picture of the settings' size, shows it small, and writes captured frames as
/// PNG files into the settings' output folder: one snapshot, or one for each frame of the clip.
class ScreenCaptureController : public Component {
public:
    void TakeScreenShot();
    void CaptureAnimation();
    /// For one-off captures: every frame goes to `path` as `name` (so a run of frames leaves the last), at that
    /// resolution, seen through `preset`, which the camera takes at once.
    void OverwriteSetting(std::string name, std::string path, Vec2 resolution, AnimationPreviewerCameraPreset preset);
    void ClearOverrideSettings();
    bool IsCapturing() const { return _capturing; }
    Vec2 PreviewSize() const;

    Event<> OnCaptureReady;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void FetchCameraSettings();
    void SetUp();
    void Capture();
    void Finish();

    Ref<Camera> _camera;
    Ref<AnimPreviewerPlayer> _animPreviewerPlayer;
    Ref<RawImage> _previewRender;
    Shared<RenderTexture> _lastRenderTexture;
    Shared<AnimationPreviewerSettings> _overrideSettings; ///< Null but after OverwriteSetting.
    std::optional<AnimationPreviewerCameraPreset> _overridePreset;
    std::string _captureName;
    std::string _output;
    bool _useScreenResolution = false;
    int _resolutionWidth = 1920;
    int _resolutionHeight = 1090;
    int _framesLeftToCapture = 0;
    int _framesCaptured = 0;
    bool _capturing = false;
    bool _renderedOnce = false;
    Log _log = LogChannels::Engine("ScreenCaptureController", LogLevel::All);
};

/// The capture's messages: "waiting" while frames are written, then "done" for a second and a half.
class AnimPreviewerCaptureDialog : public Component {
public:
    static constexpr float CompleteSeconds = 1.5f; ///< Game time.

    void OpenWaiting();
    void OpenComplete();
    void Close();
    void OpenSettings() {}

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { _closeIn.reset(); }

private:
    VORN_REFLECTED;

    Ref<SceneObject> _groupWaitingMessages;
    Ref<SceneObject> _waitingMessage;
    Ref<SceneObject> _completeMessage;
    std::string _defaultOutput;    ///< "recordings" of the data folder, for the settings this build leaves out.
    std::optional<float> _closeIn; ///< Seconds until the done message goes.
};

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

/// Leaves the previewer: unloads its scene.
class AnimationPreviewerScene : public Component {
public:
    static constexpr const char* SceneName = "AnimationPreviewer";

    static void Open();
    void Back();

private:
    VORN_REFLECTED;
};

/// Marks the preview's image; no behaviour of its own.
class PreviewRenderer : public Component {
private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
