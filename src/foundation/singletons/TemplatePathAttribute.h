#pragma once

#include <string>

#include "core/Reflect.h"

namespace VORN {

/// On a SceneSingleton's type: make the instance from this template rather than as an empty object.
struct TemplatePathAttribute : Attribute {
    explicit TemplatePathAttribute(std::string path) : Path(std::move(path)) {}

    /// The template's asset id; folders before it are ignored.
    std::string Path;
};

} // namespace VORN
