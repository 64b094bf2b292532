#pragma once

#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

enum class ProductType;

/// A row of the views that inspect a product of a type.
struct ProductViewConfigMapping {
    Tarnox::ProductType ProductType{};
    Tarnox::ViewConfigId ViewConfigId;
};

} // namespace VORN::Tarnox
