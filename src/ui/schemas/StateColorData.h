#pragma once

#include "ui/schemas/ColorData.h"

namespace VORN::Tarnox {

enum class SkinState { None, Current, Past, Locked, Owned, InProgress, Collect };

/// The look of one state of a reward widget.
struct StateColorData : ColorData {
    SkinState State = SkinState::None;
    bool UseAsDefault = false; ///< Designer data, kept with the schema; the game reads only `State`.
};

} // namespace VORN::Tarnox
