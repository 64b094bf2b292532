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

class CharacterConfig;

/// What the previewer knows of one character: its clips and their names, and its outfits' configurations.
struct CharacterPreviewData {
    std::vector<Shared<AnimationClip>> Clips;
    std::vector<std::string> AnimationNames;
    std::string FolderName;         ///< The character's id in lower case.
    Shared<CharacterConfig> Config; ///< Made on the first `GetCharacterConfig`.
};

/// The characters, outfits, boards, upgrades and clips that the previewer offers, from the packed models. Each list
/// is built on first use and kept for the process.
namespace AnimPreviewerSelectorHelper {
std::vector<std::string> GetCharactersList();
std::vector<std::vector<std::string>> GetOutfitsList();
/// None before the lists are built, or for an unknown character.
std::optional<std::vector<std::string>> GetCharacterOutfits(const std::string& characterId);
/// Every outfit of the character with its run, menu and idle configurations; null for an unknown character.
Shared<CharacterConfig> GetCharacterConfig(const std::string& characterId);
std::vector<std::string> GetBoardsList();
std::optional<std::vector<std::string>> GetBoardUpgrades(const std::string& boardId);
/// Every runner shares the same clips; an unknown character has none.
std::vector<std::string> GetCharacterAnimationsFor(const std::string& characterId);
/// The names of all clips; the first that holds the character's id comes first.
std::vector<std::string> GetAllCharacterAnimations(const std::string& initiallySelectedCharacter);
Shared<AnimationClip> GetCharacterAnimationClip(const std::string& clipName);
/// The clip of that exact name among the character's; null for an unknown character or clip.
Shared<AnimationClip> GetCharacterAnimationClip(const std::string& characterId, const std::string& clipName);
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
