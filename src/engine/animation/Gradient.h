#pragma once

#include "core/Math.h"

#include <vector>

namespace VORN {

struct GradientKey {
    float Time = 0;
    Color Value;
};

/// A colour, alpha included, that changes linearly from key to key and is constant beyond the ends.
struct Gradient {
    std::vector<GradientKey> Keys; ///< In order of time, usually from 0 to 1.

    bool IsEmpty() const { return Keys.empty(); }
    /// White for an empty gradient.
    Color Evaluate(float time) const;

    void OnAfterDeserialize();
};

} // namespace VORN
