#include "tools/debug/DebugContentInjector.h"

#include "foundation/logging/AppLegacyLoggers.h"

#include <algorithm>
#include <cctype>

namespace VORN::Tarnox::DebugContentInjector {
namespace {

void AddOnce(std::vector<std::string>& ids, std::string id) {
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(std::move(id));
}

/// The name without "_model.glb", or none.
std::optional<std::string> Stem(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const std::string_view suffix = ModelSuffix;
    if (name.size() <= suffix.size() || !name.ends_with(suffix))
        return std::nullopt;
    return name.substr(0, name.size() - suffix.size());
}

} // namespace

std::string GetIdToLower(std::string id) {
    if (!id.empty() && std::isupper(static_cast<unsigned char>(id[0])))
        id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
    return id;
}

std::optional<std::string> ExtractIdFromFileName(const std::string& fileName, const std::string& separator) {
    const size_t first = fileName.find(separator);
    const size_t last = fileName.rfind(separator);
    if (first == std::string::npos || first == last || last - first <= separator.size())
        return std::nullopt;
    return GetIdToLower(fileName.substr(first + separator.size(), last - first - separator.size()));
}

std::optional<std::string> GetCharacterIdFromFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const size_t first = name.find(separator);
    if (first == std::string::npos || first == 0)
        return std::nullopt;
    return GetIdToLower(name.substr(0, first));
}

std::vector<std::filesystem::path> ModelFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && Stem(entry.path()))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> GetCharacterOutfitsFromDirectory(const std::filesystem::path& folder,
                                                          const std::string& characterId) {
    std::vector<std::string> outfits;
    for (const std::filesystem::path& file : ModelFiles(folder)) {
        if (GetCharacterIdFromFile(file) != characterId)
            continue;
        if (const auto outfit = ExtractIdFromFileName(file.filename().string(), separator))
            AddOnce(outfits, *outfit);
        else
            AppLegacyLoggers::Instance().Validation.WarningFormat(
                " Couldn't extract outfit ID for : {0} - Recheck wheter the files follow the naming convention!",
                file.string());
    }
    return outfits;
}

std::optional<std::string> ExtractBoardIdFromPath(const std::filesystem::path& path, const std::string& prefix) {
    const auto stem = Stem(path);
    if (!stem || !stem->starts_with(prefix + separator))
        return std::nullopt;
    std::string id = stem->substr(prefix.size() + 1);
    if (id.empty() || id.find(separator) != std::string::npos)
        return std::nullopt;
    return GetIdToLower(std::move(id));
}

std::vector<std::string> GetBoarVariantsFromDirectory(const std::filesystem::path& folder, const std::string& boardId) {
    std::vector<std::string> variants;
    const std::string start = std::string(UpgradePrefix) + separator + boardId + separator;
    for (const std::filesystem::path& file : ModelFiles(folder)) {
        const std::string stem = *Stem(file);
        if (!stem.starts_with(start))
            continue;
        std::string variant = stem.substr(start.size());
        if (variant.empty() || variant.find(separator) != std::string::npos) {
            AppLegacyLoggers::Instance().Validation.WarningFormat(
                " Couldn't extract upgrade ID for : {0} - Recheck wheter the files follow the naming convention!",
                file.string());
            continue;
        }
        AddOnce(variants, GetIdToLower(std::move(variant)));
    }
    return variants;
}

} // namespace VORN::Tarnox::DebugContentInjector
