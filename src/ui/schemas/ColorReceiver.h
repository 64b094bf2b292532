#pragma once

#include "core/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace VORN {
class Graphic;
} // namespace VORN

namespace VORN::Tarnox {

/// Paints graphics with one of a list of HTML colours.
struct ColorReceiver {
    /// Nothing happens when the list lacks its colour.
    void ApplyColor(std::span<const std::string> colors) const;

    int ColorIndex = 0;
    std::vector<Ref<Graphic>> Graphics;
};

} // namespace VORN::Tarnox
