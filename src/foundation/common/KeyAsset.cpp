#include "foundation/common/KeyAsset.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(KeyAsset, NamedAsset) {
    type.Abstract();
}

} // namespace VORN
