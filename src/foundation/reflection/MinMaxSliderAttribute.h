#pragma once

#include "core/Attributed.h"

namespace VORN {

/// Edit the field as a range within these bounds.
struct MinMaxSliderAttribute : Attribute {
    MinMaxSliderAttribute(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

} // namespace VORN
