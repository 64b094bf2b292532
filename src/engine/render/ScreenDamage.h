#pragma once

#include "core/Math.h"
#include "platform/Screen.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace VORN {

class DrawList;

/// What changed on the screen since the last frame drawn there, from the draws of the frame's passes on the screen:
/// a draw that is not the same as the one at its place in the last frame changes the pixels that it covers now and
/// those that it covered then (for a mesh, the box round its vertices), and of a batch whose vertices alone changed,
/// only its triangles that moved or changed.
/// Everything else that a frame is drawn from (the passes, what the cameras see, what draws into pictures, values that
/// the lists do not show) the owner compares itself, and calls Invalidate when it changed. Keeps its memory from
/// frame to frame.
class ScreenDamage {
public:
    /// For a frame's passes on the screen, given next in their order.
    void Begin();
    /// `time` is the camera's, which a draw whose material animates with it shows. `isBent`: the camera bends the
    /// world, which moves a mesh's vertices out of its box.
    void AddScreenPass(const DrawList& list, const Mat4& viewProjection, const PixelRect& viewport, float time,
                       bool isBent = false);
    /// The whole screen is to be drawn: what it showed is unknown, or it was drawn from something else.
    void Invalidate() { _isWhole = true; }
    /// The parts of `screen` to draw again, a few rectangles apart that hold every pixel that changed: none when
    /// none did, `screen` alone when all of it is drawn. Good until the next Begin.
    std::span<const PixelRect> End(const PixelRect& screen);

    /// At most so many parts: each costs its share of every draw.
    static constexpr std::size_t MostParts = 4;

private:
    /// A batch's vertex as the comparison sees it.
    struct Vertex {
        Vec2 at;                   ///< In pixels.
        std::size_t signature = 0; ///< Of all that it carries.
    };

    /// A draw as the comparison sees it.
    struct Drawn {
        std::size_t signature = 0; ///< Of all but its vertices' values.
        const void* material = nullptr;
        std::size_t verticesSignature = 0; ///< Of those.
        PixelRect bounds;                  ///< Where on the screen it may draw: at most its pass's viewport.
        /// A batch drawn once: its run in the frame's vertices, and its indices, counted from that run's start.
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;

        bool IsSame(const Drawn& other) const {
            return signature == other.signature && verticesSignature == other.verticesSignature &&
                   bounds == other.bounds;
        }
    };

    struct Frame {
        std::vector<Drawn> draws;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;

        void Clear();
    };

    /// What changed between two draws at the same place, for a batch triangle by triangle.
    void AddChanged(const Drawn& was, const Drawn& is);
    void AddChanged(const PixelRect& rect);
    /// Joins the changed rectangles that lie close, then those whose joining adds the least, down to MostParts.
    void Gather(const PixelRect& screen);
    static PixelRect TriangleBounds(const Frame& frame, const Drawn& draw, std::size_t corner);

    Frame _last;
    Frame _next;
    std::vector<PixelRect> _changed;
    bool _isWhole = true;
};

} // namespace VORN
