#include "tools/debug/AnimationPreviewer.h"

#include "core/Reflect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/settings/RecordReader.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/storage/Convert.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Folders.h"
#include "tools/debug/AnimationPreviewerParts.h"
#include "tools/debug/DebugContentInjector.h"
#include "json/JsonApi.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

using AnimPreviewerParts::DefaultOutput;

constexpr const char* ClipsAsset = "runner_clips";
constexpr int DefaultWidth = 1920;
constexpr int DefaultHeight = 1090;

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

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
VORN_REFLECT(AnimationPreviewerScene, Component) {
    METHOD(Back);
}

} // namespace VORN::Tarnox
