#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace VORN {

/// Hands out rectangles of a square page in any order of sizes, each put as low as it goes and, of equally low places,
/// the leftmost. The page's used part is kept as its outline from above: a run of segments, left to right, each with
/// the height up to which everything under it is taken. Nothing is given back.
class SkylinePacker {
public:
    explicit SkylinePacker(int side) : _side(side), _outline{{0, side, 0}} {}

    /// The corner of a free rectangle, or nothing when the page has no room for it.
    std::optional<glm::ivec2> Allocate(int width, int height) {
        if (width <= 0 || height <= 0 || width > _side || height > _side)
            return std::nullopt;
        size_t best = _outline.size();
        int bestY = _side;
        int bestWaste = 0;
        for (size_t first = 0; first < _outline.size(); ++first) {
            const int x = _outline[first].X;
            if (x + width > _side)
                break;
            // The rectangle rests on the highest segment that it spans; what lies between it and the lower ones is
            // lost for good.
            int y = 0;
            for (size_t i = first; i < _outline.size() && _outline[i].X < x + width; ++i)
                y = std::max(y, _outline[i].Y);
            if (y + height > _side)
                continue;
            int waste = 0;
            for (size_t i = first; i < _outline.size() && _outline[i].X < x + width; ++i)
                waste += (y - _outline[i].Y) * (std::min(_outline[i].X + _outline[i].Width, x + width) - _outline[i].X);
            if (best == _outline.size() || y < bestY || (y == bestY && waste < bestWaste)) {
                best = first;
                bestY = y;
                bestWaste = waste;
            }
        }
        if (best == _outline.size())
            return std::nullopt;
        const glm::ivec2 corner(_outline[best].X, bestY);
        Raise(best, width, bestY + height);
        return corner;
    }

private:
    struct Segment {
        int X;
        int Width;
        int Y; ///< Everything under the segment up to here is taken.
    };

    /// Puts a segment of the given width and height at the start of segment `first`, over what it covers.
    void Raise(size_t first, int width, int y) {
        const int x = _outline[first].X;
        const int end = x + width;
        size_t last = first;
        while (last < _outline.size() && _outline[last].X + _outline[last].Width <= end)
            ++last;
        // Segment `last`, if any, reaches past the new one: it keeps what sticks out.
        if (last < _outline.size() && _outline[last].X < end) {
            _outline[last].Width -= end - _outline[last].X;
            _outline[last].X = end;
        }
        _outline.erase(_outline.begin() + static_cast<ptrdiff_t>(first),
                       _outline.begin() + static_cast<ptrdiff_t>(last));
        _outline.insert(_outline.begin() + static_cast<ptrdiff_t>(first), Segment{x, width, y});
        // Neighbours of one height are one segment.
        for (size_t i = 0; i + 1 < _outline.size();) {
            if (_outline[i].Y == _outline[i + 1].Y) {
                _outline[i].Width += _outline[i + 1].Width;
                _outline.erase(_outline.begin() + static_cast<ptrdiff_t>(i) + 1);
            } else {
                ++i;
            }
        }
    }

    int _side;
    std::vector<Segment> _outline;
};

} // namespace VORN
