#pragma once

#include "core/Type.h"

#include <string>
#include <utility>

namespace VORN {

/// The field's name in JSON, when it differs from its name in C++. Names are case-sensitive.
struct SerializedAs : Attribute {
    explicit SerializedAs(std::string serializeAsName) : SerializeAsName(std::move(serializeAsName)) {}

    std::string SerializeAsName;
};

} // namespace VORN
