#include "tools/debug/AnimationPreviewer.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/DropdownList.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Selectable.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/settings/RecordReader.h"
#include "foundation/settings/Settings.h"
#include "foundation/storage/Convert.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Screen.h"
#include "tools/debug/DebugContentInjector.h"
#include "ui/widgets/VORNButton.h"
#include "json/JsonApi.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace VORN::Tarnox {
namespace {

constexpr const char* ClipsAsset = "runner_clips";
constexpr const char* PreviewLayer = "Preview";
constexpr int DefaultWidth = 1920;
constexpr int DefaultHeight = 1090;

std::filesystem::path DefaultOutput() {
    return Platform::Folders::Persistent() / "recordings";
}

void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetButtonEnabled(const Ref<VORNButton>& button, bool enabled) {
    if (button)
        button->SetIsDisabled(!enabled);
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Presets.

void AnimationPreviewerCameraPreset::CloneSettings(const Camera& camera) {
    const Transform& transform = camera.GetTransform();
    Position = SerializableVector3(transform.Position());
    const Quat rotation = transform.Rotation();
    Rotation = SerializableVector4(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
    IsOrthographic = camera.Orthographic;
    OrthographicSize = camera.OrthographicSize;
    Near = camera.NearClip;
    Far = camera.FarClip;
    Fov = camera.FieldOfView;
}

void AnimationPreviewerCameraPreset::ApplySettings(Camera& camera) const {
    const SerializableVector4& r = Rotation;
    // A preset of all zeros is no rotation at all; read as it stands it would be no quaternion.
    const bool none = r.a == 0 && r.b == 0 && r.c == 0 && r.d == 0;
    const Quat rotation = none ? Quat(1, 0, 0, 0) : glm::normalize(Quat(r.d, r.a, r.b, r.c));
    Transform& transform = camera.GetTransform();
    transform.SetRotation(rotation);
    transform.SetPosition(Position.AsVector3());
    camera.Orthographic = IsOrthographic;
    camera.OrthographicSize = OrthographicSize;
    camera.NearClip = Near;
    camera.FarClip = Far;
    camera.FieldOfView = Fov;
}

bool AnimationPreviewerSettings::AddCameraPreset(const std::string& name, const Camera& camera) {
    if (name.empty() || GetCameraPreset(name))
        return false;
    AnimationPreviewerCameraPreset preset{.Name = name};
    preset.CloneSettings(camera);
    Presets.push_back(std::move(preset));
    return true;
}

const AnimationPreviewerCameraPreset* AnimationPreviewerSettings::GetCameraPreset(const std::string& name) const {
    const auto found = std::ranges::find(Presets, name, &AnimationPreviewerCameraPreset::Name);
    return found == Presets.end() ? nullptr : &*found;
}

void AnimationPreviewerSettings::RemovePreset(const std::string& name) {
    const auto found = std::ranges::find(Presets, name, &AnimationPreviewerCameraPreset::Name);
    if (found != Presets.end())
        Presets.erase(found);
}

void AnimationPreviewerSettings::InitializeIfEmpty() {
    if (Output.empty())
        Output = DefaultOutput().string();
    if (CaptureName.empty())
        CaptureName = "Default-Capture";
    if (ResolutionWidth <= 0)
        ResolutionWidth = DefaultWidth;
    if (ResolutionHeight <= 0)
        ResolutionHeight = DefaultHeight;
    UseScreenResolution = false;
    if (!Presets.empty())
        return;
    Presets.push_back({.Name = "Menu Menu - Previews",
                       .Position = SerializableVector3(Vec3(4.4079f, 12.5f, -5.571f)),
                       .Rotation = SerializableVector4(Vec4(0.389f, 0, 0, 0.921f)),
                       .Fov = 60,
                       .Near = 0.1f,
                       .Far = 30,
                       .IsOrthographic = true,
                       .OrthographicSize = 5});
    Presets.push_back({.Name = "Menu Menu - Main",
                       .Position = SerializableVector3(Vec3(0, 0, -20)),
                       .Rotation = SerializableVector4(Vec4(0, 0, 0, 0)),
                       .Fov = 50,
                       .Near = 0.1f,
                       .Far = 60,
                       .IsOrthographic = false,
                       .OrthographicSize = 5});
}

Shared<AnimationPreviewerSettings> AnimationPreviewerSettings::Fetch() {
    auto settings = New<AnimationPreviewerSettings>(*Settings::Fetch<AnimationPreviewerSettings>(true));
    settings->InitializeIfEmpty();
    return settings;
}

void AnimationPreviewerSettings::Save() const {
    const std::filesystem::path file = Platform::Folders::Persistent() / "settings" / "animation_previewer.json";
    try {
        FileStorage(file.parent_path().string())
            .WriteTransactional(file.filename().string(), Convert::ToStream(JsonApi::Serialize(*this)));
    } catch (const std::exception& error) {
        Log(LogChannels::Engine("AnimationPreviewer", LogLevel::Error))
            .ErrorFormat("Could not write {0}: {1}", file.string(), error.what());
    }
}

// The selector.

namespace AnimPreviewerSelectorHelper {
namespace {

// Built on first use and kept for the process. Every runner shares the clips of `ClipsAsset`.
struct Lists {
    std::map<std::string, std::vector<std::string>> _charactersData; ///< Id → outfits.
    std::map<std::string, std::vector<std::string>> _boardsData;     ///< Id → upgrades.
    std::vector<Shared<AnimationClip>> _allCharacterAnimationClip;
    std::vector<std::string> _allCharacterAnimationNames;
    bool Built = false;
};

Lists& TheLists() {
    static Lists lists;
    return lists;
}

std::filesystem::path ModelsFolder(const char* kind) {
    return DebugContentInjector::ContentFolder() / kind;
}

const Lists& Built() {
    Lists& lists = TheLists();
    if (lists.Built)
        return lists;
    lists.Built = true;
    const std::filesystem::path crew = ModelsFolder(DebugContentInjector::BaseCharactersContentPath);
    for (const std::filesystem::path& file : DebugContentInjector::ModelFiles(crew)) {
        const auto id = DebugContentInjector::GetCharacterIdFromFile(file);
        if (!id || lists._charactersData.contains(*id))
            continue;
        std::vector<std::string> outfits = DebugContentInjector::GetCharacterOutfitsFromDirectory(crew, *id);
        if (!outfits.empty())
            lists._charactersData.emplace(*id, std::move(outfits));
    }
    const std::filesystem::path props = ModelsFolder(DebugContentInjector::TemplatesFolder);
    for (const std::filesystem::path& file : DebugContentInjector::ModelFiles(props)) {
        if (const auto id = DebugContentInjector::ExtractBoardIdFromPath(file, DebugContentInjector::BoardPrefix))
            lists._boardsData.emplace(*id, DebugContentInjector::GetBoarVariantsFromDirectory(props, *id));
    }
    if (Assets::Contains(ClipsAsset)) {
        for (const std::shared_ptr<Object>& object : Assets::LoadAll(ClipsAsset)) {
            if (auto clip = std::dynamic_pointer_cast<AnimationClip>(object)) {
                lists._allCharacterAnimationNames.push_back(clip->Name());
                lists._allCharacterAnimationClip.push_back(std::move(clip));
            }
        }
    }
    return lists;
}

} // namespace

std::vector<std::string> GetCharactersList() {
    std::vector<std::string> ids;
    for (const auto& [id, outfits] : Built()._charactersData)
        ids.push_back(id);
    return ids;
}

std::vector<std::vector<std::string>> GetOutfitsList() {
    std::vector<std::vector<std::string>> outfits;
    for (const auto& [id, list] : Built()._charactersData)
        outfits.push_back(list);
    return outfits;
}

std::optional<std::vector<std::string>> GetCharacterOutfits(const std::string& characterId) {
    const Lists& lists = TheLists();
    const auto found = lists._charactersData.find(characterId);
    if (!lists.Built || found == lists._charactersData.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> GetBoardsList() {
    std::vector<std::string> ids;
    for (const auto& [id, upgrades] : Built()._boardsData)
        ids.push_back(id);
    return ids;
}

std::optional<std::vector<std::string>> GetBoardUpgrades(const std::string& boardId) {
    const Lists& lists = TheLists();
    const auto found = lists._boardsData.find(boardId);
    if (!lists.Built || boardId.empty() || found == lists._boardsData.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> GetCharacterAnimationsFor(const std::string& /*characterId*/) {
    return Built()._allCharacterAnimationNames;
}

std::vector<std::string> GetAllCharacterAnimations(const std::string& initiallySelectedCharacter) {
    std::vector<std::string>& names = TheLists()._allCharacterAnimationNames;
    Built();
    if (!initiallySelectedCharacter.empty()) {
        const std::string wanted = Lower(initiallySelectedCharacter);
        const auto found = std::ranges::find_if(
            names, [&](const std::string& name) { return Lower(name).find(wanted) != std::string::npos; });
        if (found != names.end())
            std::rotate(names.begin(), found, found + 1);
    }
    return names;
}

Shared<AnimationClip> GetCharacterAnimationClip(const std::string& clipName) {
    for (const Shared<AnimationClip>& clip : Built()._allCharacterAnimationClip)
        if (clip->Name() == clipName)
            return clip;
    return nullptr;
}

std::string CharacterModelId(const std::string& characterId, const std::string& outfitId) {
    return characterId + "_" + outfitId + "_model";
}

std::string BoardModelId(const std::string& boardId, const std::string& upgradeId) {
    return upgradeId.empty() ? "board_" + boardId + "_model" : "upgrade_" + boardId + "_" + upgradeId + "_model";
}

void Reset() {
    TheLists() = {};
}

} // namespace AnimPreviewerSelectorHelper

// The player.

AnimPreviewerPlayer::AnimPreviewerPlayer() = default;
AnimPreviewerPlayer::~AnimPreviewerPlayer() = default;

void AnimPreviewerPlayer::Start() {
    UpdateStats();
    SetActive(_contentRoot, false);
    ToggleMenu();
    SetButtons(false);
    if (_slider)
        _slider->OnValueChanged.Add(this, &AnimPreviewerPlayer::OnSliderChanged);
}

void AnimPreviewerPlayer::OnDestroy() {
    if (_slider)
        _slider->OnValueChanged.RemoveAll(this);
}

void AnimPreviewerPlayer::ToggleMenu() {
    if (!_contentRoot)
        return;
    const bool shown = !_contentRoot->ActiveSelf();
    _contentRoot->SetActive(shown);
    SetText(_showButtonText, shown ? "-" : "+");
}

void AnimPreviewerPlayer::SetButtons(bool interactable) {
    SetButtonEnabled(_stopButton, interactable);
    SetButtonEnabled(_playButton, interactable);
    SetButtonEnabled(_pauseButton, interactable);
}

void AnimPreviewerPlayer::Init(Ref<SceneObject> model, Shared<AnimationClip> clip) {
    Dispose();
    _model = std::move(model);
    _currentClip = std::move(clip);
    if (!_model || !_currentClip)
        return UpdateStats();
    _pose = std::make_unique<Pose>(_model->GetTransform());
    if (_slider) {
        _slider->SetRange(0, static_cast<float>(GetTotalFrames()));
        _slider->SetValueWithoutNotify(0);
    }
    StopCharacterAnimation();
    PlayCharacterAnimation();
    SetButtons(true);
    UpdateStats();
}

void AnimPreviewerPlayer::Dispose() {
    if (!_currentClip)
        return;
    _pose.reset();
    _currentClip.reset();
    _playing = false;
    _time = 0;
    UpdateStats();
    SetButtons(false);
}

bool AnimPreviewerPlayer::IsPlayable() const {
    return _currentClip && _pose && _model;
}

void AnimPreviewerPlayer::Update() {
    if (!IsPlayable())
        return;
    if (_playing)
        _time += Time::DeltaTime();
    ApplyPose();
    UpdateStats();
}

void AnimPreviewerPlayer::ApplyPose() {
    _pose->Add(_currentClip, GetCurrentTime(), 1);
    _pose->FinishLayer();
    _pose->Apply(Pose::Unkeyed::Leave);
}

void AnimPreviewerPlayer::UpdateStats() {
    if (!_currentClip) {
        SetText(_clipsLabel, NoClipMessage);
        SetText(_framesLabel, Format(NoFramesMessageFormat, 0, 0));
        return;
    }
    SetText(_clipsLabel, Format("Clip: {0}", _currentClip->Name()));
    SetText(_framesLabel, Format(NoFramesMessageFormat, GetCurrentFrame(), GetTotalFrames()));
}

void AnimPreviewerPlayer::PlayCharacterAnimation() {
    if (IsPlayable())
        _playing = true;
}

void AnimPreviewerPlayer::PauseCharacterAnimation() {
    if (IsPlayable())
        _playing = false;
}

void AnimPreviewerPlayer::StopCharacterAnimation() {
    if (!IsPlayable())
        return;
    _playing = false;
    _time = 0;
    ApplyPose();
    UpdateStats();
}

void AnimPreviewerPlayer::SetAnimationToFrame(int frame) {
    if (!IsPlayable())
        return;
    _playing = false;
    const int total = GetTotalFrames();
    // A clip without frames stays at its start, where dividing by its frames would give no number.
    _time =
        total > 0 ? static_cast<float>(std::clamp(frame, 0, total)) / static_cast<float>(total) * GetTotalTime() : 0;
    ApplyPose();
    UpdateStats();
}

void AnimPreviewerPlayer::StepFrame() {
    if (!IsPlayable() || _frameRate <= 0)
        return;
    _playing = false;
    _time += 1 / _frameRate;
    ApplyPose();
    UpdateStats();
}

void AnimPreviewerPlayer::OnSliderChanged(float value) {
    SetAnimationToFrame(static_cast<int>(value));
}

int AnimPreviewerPlayer::GetTotalFrames() const {
    return _currentClip ? static_cast<int>(std::floor(_currentClip->Length * _frameRate)) : 0;
}

float AnimPreviewerPlayer::GetTotalTime() const {
    return _currentClip ? _currentClip->Length : 0;
}

float AnimPreviewerPlayer::GetCurrentTime() const {
    const float length = GetTotalTime();
    return length > 0 ? std::fmod(_time, length) : 0;
}

int AnimPreviewerPlayer::GetCurrentFrame() const {
    return _currentClip ? static_cast<int>(std::floor(GetCurrentTime() * _frameRate + 1e-3f)) : 0;
}

float AnimPreviewerPlayer::GetFrameRate() const {
    return _currentClip ? _frameRate : 0;
}

void AnimPreviewerPlayer::SetFrameRate(float frameRate) {
    if (_currentClip && frameRate > 0)
        _frameRate = frameRate;
}

// The filtered dropdown.

void FilteredDropdown::Setup(std::vector<std::string> options) {
    SetText(_headline, _initialText);
    _allOptions = std::move(options);
    _currentOptions.clear();
    if (!_defaultOption.empty())
        _currentOptions.push_back(_defaultOption);
    _currentOptions.insert(_currentOptions.end(), _allOptions.begin(), _allOptions.end());
    // An empty list without a default has nothing to select.
    _currentSelectionIndex = _currentOptions.empty() ? -1 : 0;
    _currentSelection = _currentOptions.empty() ? std::string() : _currentOptions.front();
    if (_filterInput) {
        _filterInput->OnValueChanged.RemoveAll(this);
        _filterInput->OnValueChanged.Add(this, &FilteredDropdown::Filter);
    }
    if (_dropdown) {
        _dropdown->OnValueChanged.RemoveAll(this);
        _dropdown->OnValueChanged.Add(this, &FilteredDropdown::Select);
    }
    Show();
}

void FilteredDropdown::OnCreate() {
    if (!_dropdown)
        _dropdown = Owner().GetComponentInChildren<DropdownList>(true);
    if (!_filterInput)
        _filterInput = Owner().GetComponentInChildren<InputField>(true);
}

void FilteredDropdown::OnDestroy() {
    if (_filterInput)
        _filterInput->OnValueChanged.RemoveAll(this);
    if (_dropdown)
        _dropdown->OnValueChanged.RemoveAll(this);
}

void FilteredDropdown::Show() {
    if (!_dropdown)
        return;
    _dropdown->SetOptions(_currentOptions);
    _dropdown->SetValueWithoutNotify(std::max(_currentSelectionIndex, 0));
}

void FilteredDropdown::Filter(const std::string& text) {
    std::vector<std::string> options;
    if (!_defaultOption.empty())
        options.push_back(_defaultOption);
    for (const std::string& option : _allOptions)
        if (option.find(text) != std::string::npos)
            options.push_back(option);
    if (options.empty() || (options.size() == 1 && !_defaultOption.empty()))
        return;
    _currentOptions = std::move(options);
    const auto kept = std::ranges::find(_currentOptions, _currentSelection);
    if (kept != _currentOptions.end()) {
        _currentSelectionIndex = static_cast<int>(kept - _currentOptions.begin());
    } else {
        _currentSelectionIndex = 0;
        _currentSelection = _currentOptions.front();
        OnSelectionChanged.Raise(_currentSelection);
    }
    Show();
}

void FilteredDropdown::Select(int index) {
    if (index < 0 || index >= static_cast<int>(_currentOptions.size()))
        return;
    _currentSelectionIndex = index;
    _currentSelection = _currentOptions[static_cast<size_t>(index)];
    OnSelectionChanged.Raise(_currentSelection);
}

bool FilteredDropdown::IsDefaultSelected() const {
    return !_defaultOption.empty() && _dropdown && _dropdown->Value() == 0;
}

// The driver.

void AnimPreviewerDriver::Start() {
    namespace Selector = AnimPreviewerSelectorHelper;
    const std::pair<Ref<FilteredDropdown>, void (AnimPreviewerDriver::*)(std::string)> wiring[] = {
        {_characters, &AnimPreviewerDriver::OnCharacterChanged},
        {_outfits, &AnimPreviewerDriver::OnOutfitChanged},
        {_boards, &AnimPreviewerDriver::OnBoardChanged},
        {_upgrades, &AnimPreviewerDriver::OnUpgradeChanged},
        {_clips, &AnimPreviewerDriver::OnClipChanged}};
    for (const auto& [dropdown, handler] : wiring) {
        if (dropdown)
            dropdown->OnSelectionChanged.Add(this, handler);
    }
    if (_characters)
        _characters->Setup(Selector::GetCharactersList());
    if (_boards)
        _boards->Setup(Selector::GetBoardsList());
    if (_upgrades) {
        _upgrades->SetDefaultOption("none");
        _upgrades->Setup(Selector::GetBoardUpgrades(_boards ? _boards->CurrentSelection() : "")
                             .value_or(std::vector<std::string>{}));
    }
    if (_clips) {
        _clips->SetDefaultOption("none");
        _clips->Setup(Selector::GetAllCharacterAnimations({}));
    }
    if (_characters && !_characters->CurrentSelection().empty())
        OnCharacterChanged(_characters->CurrentSelection());
}

void AnimPreviewerDriver::OnDestroy() {
    for (const Ref<FilteredDropdown>& dropdown : {_characters, _outfits, _boards, _upgrades, _clips})
        if (dropdown)
            dropdown->OnSelectionChanged.RemoveAll(this);
    if (_player)
        _player->Dispose();
}

void AnimPreviewerDriver::OnCharacterChanged(std::string character) {
    if (_outfits)
        _outfits->Setup(
            AnimPreviewerSelectorHelper::GetCharacterOutfits(character).value_or(std::vector<std::string>{}));
    if (_outfits && !_outfits->CurrentSelection().empty())
        OnOutfitChanged(_outfits->CurrentSelection());
}

void AnimPreviewerDriver::OnOutfitChanged(std::string outfit) {
    if (_characters)
        ShowModel(AnimPreviewerSelectorHelper::CharacterModelId(_characters->CurrentSelection(), outfit));
}

void AnimPreviewerDriver::OnBoardChanged(std::string board) {
    if (_upgrades) {
        _upgrades->SetDefaultOption("none");
        _upgrades->Setup(AnimPreviewerSelectorHelper::GetBoardUpgrades(board).value_or(std::vector<std::string>{}));
    }
    ShowModel(AnimPreviewerSelectorHelper::BoardModelId(board, {}));
}

void AnimPreviewerDriver::OnUpgradeChanged(std::string upgrade) {
    if (!_boards)
        return;
    ShowModel(AnimPreviewerSelectorHelper::BoardModelId(_boards->CurrentSelection(),
                                                        _upgrades && _upgrades->IsDefaultSelected() ? "" : upgrade));
}

void AnimPreviewerDriver::OnClipChanged(std::string clip) {
    if (!_player)
        return;
    const Shared<AnimationClip> chosen =
        _clips && _clips->IsDefaultSelected() ? nullptr : AnimPreviewerSelectorHelper::GetCharacterAnimationClip(clip);
    if (chosen && _model)
        _player->Init(_model, chosen);
    else
        _player->Dispose();
}

void AnimPreviewerDriver::ShowModel(const std::string& modelId) {
    if (_player)
        _player->Dispose();
    if (_model)
        Destroy(_model.Get());
    _model = nullptr;
    const Ref<SceneObject> original = Assets::Contains(modelId) ? Assets::TryLoad<SceneObject>(modelId) : nullptr;
    if (!original) {
        AppLegacyLoggers::Instance().Validation.WarningFormat("No model {0} to preview", modelId);
        return;
    }
    _model = Instantiate(original.Get(), _stage ? _stage.Get() : nullptr);
    _model->SetLayerRecursively(LayerMask::NameToLayer(PreviewLayer));
    if (_clips && !_clips->CurrentSelection().empty())
        OnClipChanged(_clips->CurrentSelection());
}

// The camera dialog.

// The camera control hides the dialog; this first runs when the dialog first opens.
void AnimPreviewerCameraDialog::Start() {
    if (_inputText)
        _inputText->OnValueChanged.Add(this, &AnimPreviewerCameraDialog::OnNameChanged);
}

AnimationPreviewerSettings& AnimPreviewerCameraDialog::Settings() {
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
    if (_inputText)
        _inputText->SetTextWithoutNotify("");
    SetButtonEnabled(_saveCameraButton, false);
}

void AnimPreviewerCameraDialog::OnNameChanged(std::string name) {
    SetButtonEnabled(_saveCameraButton, !name.empty());
    if (_warningText)
        _warningText->Owner().SetActive(false);
}

void AnimPreviewerCameraDialog::Save() {
    if (!_renderCamera || !_inputText)
        return;
    const bool added = Settings().AddCameraPreset(_inputText->Text(), *_renderCamera);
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
    _cameraPresetSelected.clear();
    SetButtonEnabled(_loadCameraButton, false);
    if (_scrollView) {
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
    SetButtonEnabled(_loadCameraButton, !name.empty());
}

void AnimPreviewerCameraDialog::DeletePreset(const std::string& name) {
    Settings().RemovePreset(name);
    Settings().Save();
    if (_cameraPresetSelected == name)
        SelectPreset({});
    FillList();
}

void AnimPreviewerCameraDialog::Load() {
    const AnimationPreviewerCameraPreset* preset = Settings().GetCameraPreset(_cameraPresetSelected);
    if (!preset || !_renderCamera)
        return;
    preset->ApplySettings(*_renderCamera);
    Close();
}

void AnimPreviewerCameraDialog::Close() {
    if (_scrollView) {
        _scrollView->OnSelectionChanged.RemoveAll(this);
        _scrollView->OnSelectionDeleted.RemoveAll(this);
    }
    SetActive(_saveDialog, false);
    SetActive(_loadDialog, false);
    Owner().SetActive(false);
}

void AnimPreviewerCameraControl::Start() {
    SetActive(_popupCameraDialog, false);
    for (const Ref<VORNButton>& button : {_selectCameraButton, _saveCameraButton, _loadCameraButton})
        if (button)
            button->Owner().SetActive(false);
}

void AnimPreviewerCameraControl::ToggleMenu() {
    for (const Ref<VORNButton>& button : {_selectCameraButton, _saveCameraButton, _loadCameraButton})
        if (button)
            button->Owner().SetActive(!button->Owner().ActiveSelf());
}

void AnimPreviewerCameraControl::SaveCamera() {
    if (_cameraDialog)
        _cameraDialog->OpenSaveCameraDialog();
}

void AnimPreviewerCameraControl::LoadCamera() {
    if (_cameraDialog)
        _cameraDialog->OpenLoadDialog();
}

void AnimPreviewerPresetItem::OnCreate() {
    if (_selectButton)
        _selectButton->OnClick.Add(this, &AnimPreviewerPresetItem::Selected);
    if (_deleteButton)
        _deleteButton->OnClick.Add(this, &AnimPreviewerPresetItem::Deleted);
}

void AnimPreviewerPresetItem::OnDestroy() {
    if (_selectButton)
        _selectButton->OnClick.RemoveAll(this);
    if (_deleteButton)
        _deleteButton->OnClick.RemoveAll(this);
}

void AnimPreviewerPresetItem::Setup(std::string preset, Delegate<std::string> onSelected,
                                    Delegate<std::string> onDeleted) {
    _cameraPreset = std::move(preset);
    _onSelectedCallback = std::move(onSelected);
    _onDeletedCallback = std::move(onDeleted);
    SetText(_text, _cameraPreset);
}

void AnimPreviewerPresetItem::Selected() {
    if (_onSelectedCallback)
        _onSelectedCallback(_cameraPreset);
}

void AnimPreviewerPresetItem::Deleted() {
    if (_onDeletedCallback)
        _onDeletedCallback(_cameraPreset);
}

void AnimPreviewerCameraPresetsScrollView::Fill(const std::vector<AnimationPreviewerCameraPreset>& presets) {
    for (const Ref<AnimPreviewerPresetItem>& item : std::exchange(_items, {}))
        if (item)
            Destroy(&item->Owner());
    _cameraPresets.clear();
    if (!_scrollView || !_entryTemplate)
        return;
    _entryTemplate->SetActive(false);
    for (const AnimationPreviewerCameraPreset& preset : presets) {
        const Ref<SceneObject> entry = Instantiate(_entryTemplate.Get(), _scrollView.Get());
        entry->SetName(preset.Name);
        entry->SetActive(true);
        const Ref<AnimPreviewerPresetItem> item = entry->GetComponent<AnimPreviewerPresetItem>();
        if (!item)
            continue;
        item->Setup(preset.Name, {this, [this](std::string name) { OnSelectionChanged.Raise(name); }},
                    {this, [this](std::string name) { OnSelectionDeleted.Raise(name); }});
        _items.push_back(item);
        _cameraPresets.push_back(preset.Name);
    }
}

// The capture.

void ScreenCaptureController::Start() {
    FetchCameraSettings();
}

void ScreenCaptureController::OnDestroy() {
    if (_camera)
        _camera->TargetTexture = nullptr;
    _lastRenderTexture.reset();
}

void ScreenCaptureController::FetchCameraSettings() {
    const Shared<AnimationPreviewerSettings> settings = AnimationPreviewerSettings::Fetch();
    _captureName = settings->CaptureName;
    _resolutionWidth = settings->ResolutionWidth;
    _resolutionHeight = settings->ResolutionHeight;
    _useScreenResolution = settings->UseScreenResolution;
    _output = settings->Output;
}

Vec2 ScreenCaptureController::PreviewSize() const {
    const float width = static_cast<float>(_lastRenderTexture ? _lastRenderTexture->Width() : _resolutionWidth);
    const float height = static_cast<float>(_lastRenderTexture ? _lastRenderTexture->Height() : _resolutionHeight);
    if (width <= 0 || height <= 0)
        return {0, 0};
    return width > height ? Vec2(512, height * 512 / width) : Vec2(width * 512 / height, 512);
}

void ScreenCaptureController::SetUp() {
    if (!_camera)
        return;
    _capturing = true;
    _renderedOnce = false;
    RenderSettings::Current().Globals.SetFloat("_BGDistanceFromPlayer", 50000);
    int width = _useScreenResolution ? Screen::Width() : _resolutionWidth;
    int height = _useScreenResolution ? Screen::Height() : _resolutionHeight;
    if (_overrideSettings) {
        width = _overrideSettings->ResolutionWidth;
        height = _overrideSettings->ResolutionHeight;
    }
    _lastRenderTexture = New<RenderTexture>(std::max(width, 1), std::max(height, 1));
    _camera->TargetTexture = _lastRenderTexture;
    if (_previewRender) {
        _previewRender->Owner().SetActive(true);
        _previewRender->SetTexture(_lastRenderTexture);
        _previewRender->Owner().GetRectTransform().SetSizeDelta(PreviewSize());
    }
}

void ScreenCaptureController::OverwriteSetting(std::string name, std::string path, Vec2 resolution,
                                               AnimationPreviewerCameraPreset preset) {
    _overrideSettings =
        New<AnimationPreviewerSettings>(AnimationPreviewerSettings{.Output = std::move(path),
                                                                   .CaptureName = std::move(name),
                                                                   .ResolutionWidth = static_cast<int>(resolution.x),
                                                                   .ResolutionHeight = static_cast<int>(resolution.y)});
    _overridePreset = std::move(preset);
    if (_camera)
        _overridePreset->ApplySettings(*_camera);
}

void ScreenCaptureController::ClearOverrideSettings() {
    _overrideSettings.reset();
    _overridePreset.reset();
}

void ScreenCaptureController::TakeScreenShot() {
    if (_capturing)
        return;
    _framesLeftToCapture = 1;
    FetchCameraSettings();
    SetUp();
}

void ScreenCaptureController::CaptureAnimation() {
    if (_capturing)
        return;
    if (_animPreviewerPlayer)
        _animPreviewerPlayer->StopCharacterAnimation();
    FetchCameraSettings();
    // A clip of no frames still gives one picture.
    _framesLeftToCapture = std::max(_animPreviewerPlayer ? _animPreviewerPlayer->GetTotalFrames() : 0, 1);
    SetUp();
}

// The camera draws into the picture in the frame's render phase, after this; so each capture reads what the frame
// before drew, and the first waits for one frame to be drawn.
void ScreenCaptureController::LateUpdate() {
    if (!_capturing)
        return;
    if (!std::exchange(_renderedOnce, true))
        return;
    Capture();
}

void ScreenCaptureController::Capture() {
    const std::string name = _overrideSettings ? _overrideSettings->CaptureName + ".png"
                                               : Format("{0}_Frame_{1:D4}.png", _captureName, _framesCaptured);
    const Bitmap picture = RenderPipeline::ReadPixels(_lastRenderTexture.get());
    try {
        const std::vector<std::byte> png = picture.EncodePng();
        auto bytes = std::make_shared<std::istringstream>(
            std::string(reinterpret_cast<const char*>(png.data()), png.size()), std::ios::binary);
        FileStorage storage(_overrideSettings ? _overrideSettings->Output : _output, _log);
        storage.Write(name, InputStream(bytes));
    } catch (const std::exception& error) {
        _log.ErrorFormat("Could not write {0}: {1}", name, error.what());
    }
    ++_framesCaptured;
    if (--_framesLeftToCapture <= 0)
        return Finish();
    // Each picture is a later frame of the clip.
    if (_animPreviewerPlayer)
        _animPreviewerPlayer->StepFrame();
}

void ScreenCaptureController::Finish() {
    _capturing = false;
    _framesCaptured = 0;
    if (_camera)
        _camera->TargetTexture = nullptr;
    OnCaptureReady.Raise();
}

void AnimPreviewerCaptureDialog::OnCreate() {
    _defaultOutput = DefaultOutput().string();
}

void AnimPreviewerCaptureDialog::OpenWaiting() {
    _closeIn.reset();
    Owner().SetActive(true);
    SetActive(_groupWaitingMessages, true);
    SetActive(_waitingMessage, true);
    SetActive(_completeMessage, false);
}

void AnimPreviewerCaptureDialog::OpenComplete() {
    SetActive(_groupWaitingMessages, true);
    SetActive(_waitingMessage, false);
    if (!Owner().ActiveInHierarchy())
        return;
    SetActive(_completeMessage, true);
    _closeIn = CompleteSeconds;
}

void AnimPreviewerCaptureDialog::Update() {
    if (!_closeIn)
        return;
    *_closeIn -= Time::DeltaTime();
    if (*_closeIn > 0)
        return;
    _closeIn.reset();
    SetActive(_completeMessage, false);
    SetActive(_groupWaitingMessages, false);
    Close();
}

void AnimPreviewerCaptureDialog::Close() {
    SetActive(_groupWaitingMessages, false);
    Owner().SetActive(false);
}

void AnimPreviewerCaptureControl::Start() {
    SetActive(_popupCaptureDialog, false);
    for (const Ref<VORNButton>& button : {_settingsButton, _takeSnapshotButton, _captureAnimationButton})
        if (button)
            button->Owner().SetActive(false);
    if (_screenController && _captureSettingsDialog)
        _screenController->OnCaptureReady.Add(_captureSettingsDialog.Get(), &AnimPreviewerCaptureDialog::OpenComplete);
}

void AnimPreviewerCaptureControl::OnDestroy() {
    if (_screenController && _captureSettingsDialog)
        _screenController->OnCaptureReady.RemoveAll(_captureSettingsDialog.Get());
}

void AnimPreviewerCaptureControl::ToggleMenu() {
    for (const Ref<VORNButton>& button : {_settingsButton, _takeSnapshotButton, _captureAnimationButton})
        if (button)
            button->Owner().SetActive(!button->Owner().ActiveSelf());
}

void AnimPreviewerCaptureControl::TakeSnapshot() {
    if (!_screenController || _screenController->IsCapturing())
        return;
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

// The scene.

void AnimationPreviewerScene::Open() {
    if (!Scene::Find(SceneName))
        Scene::LoadAsync(SceneName);
}

void AnimationPreviewerScene::Back() {
    Scene::UnloadAsync(SceneName);
}

VORN_ENUM(PreviewCameraType, Game, SceneView, Preview, VR, Reflection);
VORN_REFLECT(AnimationPreviewerCameraPreset) {
    FIELDS(Name, Position, Rotation);
    FIELD(Fov, DefaultValue(60.0));
    FIELD(Near, DefaultValue(0.3));
    FIELD(Far, DefaultValue(100.0));
    FIELDS(CameraType, IsOrthographic);
    FIELD(OrthographicSize, DefaultValue(1.0));
}
VORN_REFLECT(AnimationPreviewerSettings) {
    type.Attribute(SettingsAttribute("animation_previewer"));
    FIELDS(Output, CaptureName, ResolutionWidth, ResolutionHeight, UseScreenResolution, Presets);
}
VORN_REFLECT(AnimPreviewerPlayer, Component) {
    FIELDS(_framesLabel, _clipsLabel, _showButtonText, _contentRoot, _stopButton, _playButton, _pauseButton,
           _showMenuButton, _slider, _frameRate);
    METHODS(PlayCharacterAnimation, PauseCharacterAnimation, StopCharacterAnimation, ToggleMenu);
}
VORN_REFLECT(FilteredDropdown, Component) {
    FIELDS(_headline, _dropdown, _filterInput, _initialText, _defaultOption);
}
VORN_REFLECT(AnimPreviewerDriver, Component) {
    FIELDS(_characters, _outfits, _boards, _upgrades, _clips, _player, _stage);
}
VORN_REFLECT(AnimPreviewerCameraDialog, Component) {
    FIELDS(_renderCamera, _saveDialog, _loadDialog, _inputText, _warningText, _successText, _saveCameraButton,
           _loadCameraButton, _scrollView);
    METHODS(OpenSaveCameraDialog, OpenLoadDialog, Save, Load, Close);
}
VORN_REFLECT(AnimPreviewerCameraControl, Component) {
    FIELDS(_renderCamera, _popupCameraDialog, _cameraDialog, _showMenuButton, _selectCameraButton, _saveCameraButton,
           _loadCameraButton);
    METHODS(ToggleMenu, SelectCamera, SaveCamera, LoadCamera);
}
VORN_REFLECT(AnimPreviewerCaptureDialog, Component) {
    FIELDS(_groupWaitingMessages, _waitingMessage, _completeMessage);
    METHODS(OpenWaiting, OpenComplete, Close, OpenSettings);
}
VORN_REFLECT(AnimPreviewerCaptureControl, Component) {
    FIELDS(_popupCaptureDialog, _captureSettingsDialog, _screenController, _showMenuButton, _settingsButton,
           _takeSnapshotButton, _captureAnimationButton);
    METHODS(ToggleMenu, OpenSettings, TakeSnapshot, CaptureAnimation);
}
VORN_REFLECT(AnimPreviewerPresetItem, Component) {
    FIELDS(_selectButton, _deleteButton, _text);
    METHODS(Selected, Deleted);
}
VORN_REFLECT(AnimPreviewerCameraPresetsScrollView, Component) {
    FIELDS(_scrollView, _entryTemplate);
}
VORN_REFLECT(ScreenCaptureController, Component) {
    FIELDS(_camera, _animPreviewerPlayer, _previewRender);
    METHODS(TakeScreenShot, CaptureAnimation);
}
VORN_REFLECT(AnimationPreviewerScene, Component) {
    METHOD(Back);
}
VORN_REFLECT(PreviewRenderer, Component) {}

} // namespace VORN::Tarnox
