#pragma once

#include <string>

#include "core/Attributed.h"

namespace VORN {

struct SettingsBaseAttribute : Attribute {
    explicit SettingsBaseAttribute(std::string id) : ID(std::move(id)) {}

    std::string ID; ///< The file is "<id>.json". When it is empty, the record's name serves.
};

} // namespace VORN
