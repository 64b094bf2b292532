#include "content/gamedata/AssetCollectionConfiguration.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(AssetCollectionConfiguration) {
    FIELDS(IncludeAssets, IncludeFolders, ExcludeFolders, ClearOnReload, SortOnReload, UseIncludeAndExcludeFolders);
}

} // namespace VORN::Tarnox
