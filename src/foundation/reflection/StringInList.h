#pragma once

#include <string>
#include <vector>

#include "core/Attributed.h"

namespace VORN {

/// Offer only these texts.
struct StringInList : Attribute {
    explicit StringInList(std::vector<std::string> list) : List(std::move(list)) {}
    explicit StringInList(std::vector<std::string> (*provide)()) : List(provide()) {}

    std::vector<std::string> List;
};

} // namespace VORN
