#pragma once

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

/// The products that raise one power-up; entry i buys level i + 1.
struct UpgradesList {
    const std::vector<Shared<ProductData>>& Levels() const {
        return KeyReference<ProductData>::GetArray(_cacheKey, LevelIds);
    }

    std::string UpgradeType; ///< The power-up's id.
    /// Product ids; past the last level the last is offered. An unknown id leaves a null.
    std::vector<std::string> LevelIds;

private:
    ReferenceCacheKey _cacheKey;
};

} // namespace VORN::Tarnox
