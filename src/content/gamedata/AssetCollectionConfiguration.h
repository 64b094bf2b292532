#pragma once

#include "core/Ref.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// Where the tools that author a collection gather its list from. The game keeps the list as authored and never
/// gathers anything itself.
struct AssetCollectionConfiguration {
    std::vector<Ref<Object>> IncludeAssets;  ///< Always in the list, whatever the folders hold.
    std::vector<std::string> IncludeFolders; ///< Folders under `assets/` whose assets of the type are gathered.
    std::vector<std::string> ExcludeFolders; ///< Folders under an included one that are left out.
    bool ClearOnReload = false;              ///< Gathering starts from an empty list; false keeps what is there.
    bool SortOnReload = true;                ///< The gathered list is ordered by name.
    bool UseIncludeAndExcludeFolders = true; ///< False gathers `IncludeAssets` only.

    /// What the folders and `IncludeAssets` give. The game has no tool to gather with, so always empty here.
    template <class T>
    std::vector<Ref<T>> FindConfiguredAssetsOfType() const {
        return {};
    }
};

} // namespace VORN::Tarnox
