#pragma once

#include "engine/scene/Component.h"
#include "foundation/settings/SerializableVector3.h"
#include "foundation/settings/SerializableVector4.h"

#include <optional>
#include <string>
#include <vector>

namespace VORN {
class AnimationClip;
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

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

/// Leaves the previewer: unloads its scene.
class AnimationPreviewerScene : public Component {
public:
    static constexpr const char* SceneName = "AnimationPreviewer";

    static void Open();
    void Back();

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
