#pragma once

#include "core/Type.h"

#include <string>
#include <utility>

namespace VORN::Tarnox {

/// Names the method that would offer a command's completions; this build keeps none.
struct AutocompleteAttribute : Attribute {
    AutocompleteAttribute(const Type* type, std::string methodName) : Owner(type), MethodInfo(std::move(methodName)) {}

    const Type* Owner = nullptr;
    std::string MethodInfo;
};

} // namespace VORN::Tarnox
