#pragma once

#include "ui/navigation/Slice.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

class RadioGroup;
class ToggleButton;

/// A change of tab, as the analytics hear of it.
struct TabNavigation {
    std::string ViewConfigId;
    std::string Name;
};

} // namespace VORN::Tarnox
