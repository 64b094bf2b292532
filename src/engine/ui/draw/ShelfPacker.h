#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace VORN {

/// Hands out rectangles of a square page, in rows of like height. Nothing is given back.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The corner of a free rectangle, or nothing when the page has no room for it.
    std::optional<glm::ivec2> Allocate(int width, int height) {
        Shelf* best = nullptr;
        for (Shelf& shelf : _shelves) {
            if (shelf.Height >= height && shelf.Used + width <= _side && (!best || shelf.Height < best->Height))
                best = &shelf;
        }
        const int rounded = (height + 7) / 8 * 8;
        const int top = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
        const bool wasteful = !best || best->Height > rounded + rounded / 4;
        if (wasteful && width <= _side && top + rounded <= _side)
            best = &_shelves.emplace_back(Shelf{top, rounded, 0});
        if (!best)
            return std::nullopt;
        best->Used += width;
        return glm::ivec2(best->Used - width, best->Y);
    }

private:
    struct Shelf {
        int Y;
        int Height;
        int Used;
    };

    int _side;
    std::vector<Shelf> _shelves;
};

} // namespace VORN
