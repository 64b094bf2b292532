#pragma once

#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

enum class RewardType;

/// A row of the views that show a reward of a type.
struct SliceViewConfigMapping {
    Tarnox::RewardType RewardType{};
    Tarnox::ViewConfigId ViewConfigId;
};

} // namespace VORN::Tarnox
