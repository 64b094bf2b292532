#pragma once

#include "core/Ref.h"
#include "tools/debug/AnimationPreviewerCameraPreset.h"

#include <string>
#include <vector>

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
