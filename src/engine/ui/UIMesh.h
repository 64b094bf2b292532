#pragma once

#include "core/Math.h"
#include "engine/render/DrawList.h"

#include <vector>

namespace VORN {

/// The triangles of one graphic, in its local space, with texture coordinates into its own texture.
struct UIMesh {
    std::vector<BatchVertex> Vertices;
    std::vector<uint32_t> Indices; ///< Three to a triangle, of either winding.

    /// Keeps the memory.
    void Clear() {
        Vertices.clear();
        Indices.clear();
    }

    void AddVertex(Vec2 position, Color32 color, Vec2 uv) { Vertices.push_back({Vec3(position, 0), color, uv}); }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { Indices.insert(Indices.end(), {a, b, c}); }

    /// Joins the last four vertices into the triangles 0-1-2 and 2-3-0.
    void CloseQuad() {
        const auto first = static_cast<uint32_t>(Vertices.size() - 4);
        Indices.insert(Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    /// Adds the corners bottom left, top left, top right and bottom right, and closes the quad.
    void AddQuad(const Rect& area, Color32 color, const Rect& uv) {
        AddVertex(area.Min(), color, uv.Min());
        AddVertex({area.x, area.Max().y}, color, {uv.x, uv.Max().y});
        AddVertex(area.Max(), color, uv.Max());
        AddVertex({area.Max().x, area.y}, color, {uv.Max().x, uv.y});
        CloseQuad();
    }
};

} // namespace VORN
