#include "foundation/common/NamedAsset.h"

#include "core/Reflect.h"

namespace VORN {

const std::string& NamedAsset::CachedName() const {
    if (_cacheName.empty()) {
        _cacheName = Name();
    }
    return _cacheName;
}

VORN_REFLECT(NamedAsset, DataAsset) {}

} // namespace VORN
