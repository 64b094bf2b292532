#pragma once

#include "engine/scene/Component.h"
#include "foundation/settings/SerializableVector3.h"
#include "foundation/settings/SerializableVector4.h"

#include <optional>
#include <string>
#include <vector>

namespace VORN {
class AnimationClip;
} // namespace VORN

namespace VORN::Tarnox {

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
