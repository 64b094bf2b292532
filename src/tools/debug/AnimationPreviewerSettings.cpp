/*
 * Loads, completes, edits and saves the previewer's settings. `Fetch` hands out a private copy
 * with its gaps filled by `InitializeIfEmpty`, the preset methods change that copy in memory, and
 * nothing reaches the disk until `Save` is called.
 */
#include "tools/debug/AnimationPreviewerSettings.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/storage/Convert.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Folders.h"
#include "tools/debug/AnimationPreviewer.h"
#include "tools/debug/AnimationPreviewerParts.h"
#include "json/JsonApi.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

using AnimPreviewerParts::DefaultOutput;
constexpr int DefaultWidth = 1920;
constexpr int DefaultHeight = 1090;
} // namespace

bool AnimationPreviewerSettings::AddCameraPreset(const std::string& name, const Camera& camera) {
    // Refusing a taken name matters because lookup and removal go by name and stop at the first
    // match.
    if (name.empty() || GetCameraPreset(name))
        return false;
    AnimationPreviewerCameraPreset preset{.Name = name};
    // Leaves CameraType alone, so a preset added here is of type Game.
    preset.CloneSettings(camera);
    Presets.push_back(std::move(preset));
    return true;
}

const AnimationPreviewerCameraPreset* AnimationPreviewerSettings::GetCameraPreset(const std::string& name) const {
    const auto found = std::ranges::find(Presets, name, &AnimationPreviewerCameraPreset::Name);
    // Points into `Presets`, so adding or removing a preset can leave it dangling; use it at once
    // or copy the preset.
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
    // Cleared on each call, so a true value in the file does not outlast `Fetch`.
    UseScreenResolution = false;
    // One preset is enough to keep the defaults out. If the last one is removed and the list saved
    // empty, the next `Fetch` brings both back.
    if (!Presets.empty())
        return;
    // The rotation is a turn of about 46 degrees around x, as 2 * atan(0.389 / 0.921) is 45.8. The
    // view is orthographic with a half height of 5, so it shows 10 metres from top to bottom.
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
    // Copies the fetched record, so that filling defaults and editing presets leave the one
    // `Settings` returned unchanged.
    auto settings = New<AnimationPreviewerSettings>(*Settings::Fetch<AnimationPreviewerSettings>(true));
    settings->InitializeIfEmpty();
    return settings;
}

void AnimationPreviewerSettings::Save() const {
    const std::filesystem::path file = Platform::Folders::Persistent() / "settings" / "animation_previewer.json";
    // Serializing is inside the try as well, so a standard exception from either step ends in the
    // log and the caller gets no sign of it.
    try {
        FileStorage(file.parent_path().string())
            .WriteTransactional(file.filename().string(), Convert::ToStream(JsonApi::Serialize(*this)));
    } catch (const std::exception& error) {
        Log(LogChannels::Engine("AnimationPreviewer", LogLevel::Error))
            .ErrorFormat("Could not write {0}: {1}", file.string(), error.what());
    }
}
VORN_REFLECT(AnimationPreviewerSettings) {
    // The same name as the file stem in `Save`; change the two together.
    type.Attribute(SettingsAttribute("animation_previewer"));
    FIELDS(Output, CaptureName, ResolutionWidth, ResolutionHeight, UseScreenResolution, Presets);
}

} // namespace VORN::Tarnox
