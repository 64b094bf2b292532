/*
 * Supplies the previewer with its characters, outfits, boards, upgrades and clips, and opens and
 * closes its scene. The first call that needs them scans the model folders and the clip asset into
 * one static set of lists, which later calls read until Reset clears it. Some lookups only read
 * and never start the scan, so a list function such as GetCharactersList has to come first. Outfit
 * configurations are made later still, per character and on request. The lists carry no lock, so
 * callers must not use them from several threads at once.
 */
#include "tools/debug/AnimationPreviewer.h"

#include "core/Reflect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/settings/SettingsAttribute.h"
#include "meta/crew/display/CharacterConfig.h"
#include "meta/crew/display/OutfitIdleConfig.h"
#include "meta/crew/display/OutfitMenuConfig.h"
#include "meta/crew/display/OutfitRunConfig.h"
#include "tools/debug/DebugContentInjector.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

constexpr const char* ClipsAsset = "runner_clips";

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

namespace AnimPreviewerSelectorHelper {
namespace {

// Built on first use and kept for the process. Every runner shares the clips of `ClipsAsset`.
struct Lists {
    // The maps are sorted by key, so ids come out in the same order on every call, whatever order
    // the files are found in.
    std::map<std::string, std::vector<std::string>> _charactersData;   ///< Id → outfits.
    std::map<std::string, std::vector<std::string>> _boardsData;       ///< Id → upgrades.
    std::map<std::string, CharacterPreviewData> _characterPreviewData; ///< Lower-case id → what it shows.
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

// Fills the lists once. The characters and clips must be read before the last loop, which combines
// them into the preview data.
const Lists& Built() {
    Lists& lists = TheLists();
    if (lists.Built)
        return lists;
    // Set before the scan, so a scan that finds nothing is not repeated on each call; Reset is the
    // way to scan again.
    lists.Built = true;
    const std::filesystem::path crew = ModelsFolder(DebugContentInjector::BaseCharactersContentPath);
    for (const std::filesystem::path& file : DebugContentInjector::ModelFiles(crew)) {
        const auto id = DebugContentInjector::GetCharacterIdFromFile(file);
        // Several model files can give the same id. The first one reads all the outfits of that
        // character, and the rest are skipped.
        if (!id || lists._charactersData.contains(*id))
            continue;
        std::vector<std::string> outfits = DebugContentInjector::GetCharacterOutfitsFromDirectory(crew, *id);
        // A character without outfits is left out, so each listed character has at least one.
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
            // The asset may hold other kinds of object; they fail the cast and are skipped.
            if (auto clip = std::dynamic_pointer_cast<AnimationClip>(object)) {
                lists._allCharacterAnimationNames.push_back(clip->Name());
                lists._allCharacterAnimationClip.push_back(std::move(clip));
            }
        }
    }
    for (const auto& [id, outfits] : lists._charactersData) {
        const std::string folder = Lower(id);
        // Keyed by lower-case id, so lookups here ignore case: "Ana" and "ANA" both find "ana".
        // Each entry has its own vector of clips, but the pointers in it refer to the same clips.
        lists._characterPreviewData.emplace(folder,
                                            CharacterPreviewData{.Clips = lists._allCharacterAnimationClip,
                                                                 .AnimationNames = lists._allCharacterAnimationNames,
                                                                 .FolderName = folder});
    }
    return lists;
}

/// The outfit's configuration for that mode, when the game data has one.
template <class Config>
Ref<Config> OutfitConfig(const std::string& characterId, const std::string& outfitId, OutfitVisualMode mode) {
    const std::string id = OutfitBaseConfig::IdToOutfitConfig(characterId, outfitId, mode);
    // Checked before loading, so an outfit without a configuration for this mode gives null.
    return Assets::Contains(id) ? Assets::Load<Config>(id) : nullptr;
}

} // namespace

std::vector<std::string> GetCharactersList() {
    std::vector<std::string> ids;
    for (const auto& [id, outfits] : Built()._charactersData)
        ids.push_back(id);
    return ids;
}

// Walks the same sorted map as GetCharactersList, so the outfits at one index belong to the id at
// that index there.
std::vector<std::vector<std::string>> GetOutfitsList() {
    std::vector<std::vector<std::string>> outfits;
    for (const auto& [id, list] : Built()._charactersData)
        outfits.push_back(list);
    return outfits;
}

// Reads without building: before the first scan the answer is nullopt, as for an unknown id. The
// id must match in case.
std::optional<std::vector<std::string>> GetCharacterOutfits(const std::string& characterId) {
    const Lists& lists = TheLists();
    const auto found = lists._charactersData.find(characterId);
    if (!lists.Built || found == lists._charactersData.end())
        return std::nullopt;
    return found->second;
}

Shared<CharacterConfig> GetCharacterConfig(const std::string& characterId) {
    Lists& lists = TheLists();
    Built();
    const auto found = lists._characterPreviewData.find(Lower(characterId));
    if (found == lists._characterPreviewData.end())
        return nullptr;
    // A reference into the stored entry, so the configuration made below is kept and later calls
    // return the same object.
    Shared<CharacterConfig>& config = found->second.Config;
    if (config)
        return config;
    // The configurations load the outfits' meshes, so they wait until a character is asked for.
    const auto character = std::ranges::find_if(lists._charactersData,
                                                [&](const auto& entry) { return Lower(entry.first) == found->first; });
    config = New<CharacterConfig>();
    config->CharacterId = character->first;
    for (const std::string& outfit : character->second) {
        config->Outfits.push_back({
            .OutfitId = outfit,
            .Run = OutfitConfig<OutfitRunConfig>(character->first, outfit, OutfitVisualMode::Run),
            .Idle = OutfitConfig<OutfitIdleConfig>(character->first, outfit, OutfitVisualMode::Idle),
            .Menu = OutfitConfig<OutfitMenuConfig>(character->first, outfit, OutfitVisualMode::Menu),
        });
    }
    return config;
}

std::vector<std::string> GetBoardsList() {
    std::vector<std::string> ids;
    for (const auto& [id, upgrades] : Built()._boardsData)
        ids.push_back(id);
    return ids;
}

// Also reads without building. A board that is known but has no upgrades gives an empty list, not
// nullopt.
std::optional<std::vector<std::string>> GetBoardUpgrades(const std::string& boardId) {
    const Lists& lists = TheLists();
    const auto found = lists._boardsData.find(boardId);
    if (!lists.Built || boardId.empty() || found == lists._boardsData.end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> GetCharacterAnimationsFor(const std::string& characterId) {
    const auto& entries = Built()._characterPreviewData;
    const auto found = entries.find(Lower(characterId));
    return found != entries.end() ? found->second.AnimationNames : std::vector<std::string>{};
}

std::vector<std::string> GetAllCharacterAnimations(const std::string& initiallySelectedCharacter) {
    std::vector<std::string>& names = TheLists()._allCharacterAnimationNames;
    Built();
    if (!initiallySelectedCharacter.empty()) {
        const std::string wanted = Lower(initiallySelectedCharacter);
        const auto found = std::ranges::find_if(
            names, [&](const std::string& name) { return Lower(name).find(wanted) != std::string::npos; });
        // Moves the first matching name to the front and keeps the order of the others: idle,
        // ana_run, jump with "Ana" becomes ana_run, idle, jump. This changes the stored names, so
        // later calls see the new order; the clips are not moved, so find a clip by its name and
        // not by index.
        if (found != names.end())
            std::rotate(names.begin(), found, found + 1);
    }
    return names;
}

// Names are compared exactly, and the first of several clips with one name wins.
Shared<AnimationClip> GetCharacterAnimationClip(const std::string& clipName) {
    for (const Shared<AnimationClip>& clip : Built()._allCharacterAnimationClip)
        if (clip->Name() == clipName)
            return clip;
    return nullptr;
}

// Searches the character's own entry, so an unknown character gives null even when the clip
// exists.
Shared<AnimationClip> GetCharacterAnimationClip(const std::string& characterId, const std::string& clipName) {
    const auto& entries = Built()._characterPreviewData;
    const auto found = entries.find(Lower(characterId));
    if (found == entries.end())
        return nullptr;
    const auto clip = std::ranges::find(found->second.Clips, clipName, &AnimationClip::Name);
    return clip != found->second.Clips.end() ? *clip : nullptr;
}

std::string CharacterModelId(const std::string& characterId, const std::string& outfitId) {
    // For example, "ana" and "red" give "ana_red_model".
    return characterId + "_" + outfitId + "_model";
}

std::string BoardModelId(const std::string& boardId, const std::string& upgradeId) {
    // Board "star" alone gives "board_star_model"; with upgrade "glow" it gives
    // "upgrade_star_glow_model".
    return upgradeId.empty() ? "board_" + boardId + "_model" : "upgrade_" + boardId + "_" + upgradeId + "_model";
}

void Reset() {
    // Also sets Built back to false, so the next list call scans again. Copies already returned
    // stay valid, and the kept configurations are made anew on request.
    TheLists() = {};
}

} // namespace AnimPreviewerSelectorHelper

void AnimationPreviewerScene::Open() {
    // A scene that is already found is not loaded a second time.
    if (!Scene::Find(SceneName))
        Scene::LoadAsync(SceneName);
}

void AnimationPreviewerScene::Back() {
    Scene::UnloadAsync(SceneName);
}
VORN_REFLECT(AnimationPreviewerScene, Component) {
    METHOD(Back);
}

} // namespace VORN::Tarnox
