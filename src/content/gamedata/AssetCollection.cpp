#include "content/gamedata/AssetCollection.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(AssetCollectionBase, DataAsset) {
    FIELDS(Configuration);
}

} // namespace VORN::Tarnox
