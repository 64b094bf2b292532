#pragma once

#include "core/Type.h"

#include <string>

namespace VORN::Tarnox {

/// Names the service id that a field of `AppServicesSettings` belongs to.
struct AppServiceSettingIdAttribute : Attribute {
    explicit AppServiceSettingIdAttribute(std::string id) : Id(std::move(id)) {}

    std::string Id;
};

} // namespace VORN::Tarnox
