#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

struct ProductData;
struct ProductGroupData;

struct AddProductToGroupData {
    std::string ProductId; ///< Required; a product's id; an unknown one adds nothing.
    std::string GroupId;   ///< Required; a shop group's id, which the product joins; an unknown one adds nothing.

    Shared<ProductData> Product() const;
    Shared<ProductGroupData> Group() const;
};

} // namespace VORN::Tarnox
