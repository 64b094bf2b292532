#pragma once

namespace VORN::Tarnox {

/// How many cells of a grid a tile takes.
struct LayoutCellSize {
    unsigned SizeX = 1, SizeY = 1;
    bool operator==(const LayoutCellSize&) const = default;
};

} // namespace VORN::Tarnox
