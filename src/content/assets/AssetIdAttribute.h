#pragma once

#include "core/Type.h"

namespace VORN::Tarnox {

/// Marks a text field that holds the id of an asset of that type. For tools only.
struct AssetIdAttribute : Attribute {
    explicit AssetIdAttribute(const Type& assetType) : AssetType(&assetType) {}

    const Type* AssetType;
};

} // namespace VORN::Tarnox
