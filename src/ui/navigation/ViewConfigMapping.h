#pragma once

#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

/// A row of the library's views.
struct ViewConfigMapping {
    ViewConfigId id;
    Ref<Tarnox::ViewConfig> ViewConfig;
};

} // namespace VORN::Tarnox
