#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace VORN::Tarnox {

/// Reads the ids of characters, outfits, boards and upgrades from the names of the packed model files:
/// "<character>_<outfit>_model.glb" in the crew models, "board_<board>_model.glb" and
/// "upgrade_<board>_<upgrade>_model.glb" in the props. A file off the naming is skipped with a warning on the
/// "Validation" channel. What the developers' previewer lists comes from here.
namespace DebugContentInjector {

inline constexpr const char* separator = "_";
inline constexpr const char* separatorDot = ".";
inline constexpr const char* UpgradePrefix = "upgrade";
inline constexpr const char* BoardPrefix = "board";
inline constexpr const char* ModelSuffix = "_model.glb";

/// The id with its first letter lowered.
std::string GetIdToLower(std::string id);
/// The text strictly between the first and the last `separator`, first letter lowered; none when it occurs fewer
/// than twice or nothing lies between.
std::optional<std::string> ExtractIdFromFileName(const std::string& fileName, const std::string& separator);
/// The character of a model file: its name up to the first "_", first letter lowered.
std::optional<std::string> GetCharacterIdFromFile(const std::filesystem::path& path);
/// The models of a folder, sorted by name, that end in "_model.glb".
std::vector<std::filesystem::path> ModelFiles(const std::filesystem::path& folder);
/// The outfits of one character's models in `folder`, each once; a file without an outfit is warned about.
std::vector<std::string> GetCharacterOutfitsFromDirectory(const std::filesystem::path& folder,
                                                          const std::string& characterId);
/// The board of a "board_<board>_model.glb" file.
std::optional<std::string> ExtractBoardIdFromPath(const std::filesystem::path& path, const std::string& prefix);
/// The upgrades of a board in `folder`: the text between the board id and the last "_" of its upgrade models.
std::vector<std::string> GetBoarVariantsFromDirectory(const std::filesystem::path& folder, const std::string& boardId);

} // namespace DebugContentInjector

} // namespace VORN::Tarnox
