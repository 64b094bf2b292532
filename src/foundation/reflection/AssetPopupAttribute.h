#pragma once

#include <string>

#include "core/Attributed.h"
#include "core/Type.h"

namespace VORN {

/// Offer the assets that pass these filters.
struct AssetPopupAttribute : Attribute {
    std::string Type;
    std::string Namespace;
    std::string PathContains;
    bool HasNoneOption = true;
};

} // namespace VORN
