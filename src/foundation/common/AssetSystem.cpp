#include "foundation/common/AssetSystem.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(AssetSystem, DataAsset) {}

} // namespace VORN
