/*
 * Merges meshes into draws while keeping overlapping ones in order, and trims meshes to a
 * rectangle. `Add` picks a draw through `DrawFor`, appends the mesh and records its bounds, which
 * later searches test for overlap. `ClipMesh` works apart from this: it cuts each triangle against
 * four edges and rebuilds the mesh from what is left.
 */
#include "engine/ui/draw/CanvasBatcher.h"

#include <algorithm>
#include <array>

namespace VORN {
namespace {

/// Each of the four edges of a rectangle can add one corner to a triangle; the rest is room for rounding.
struct Polygon {
    std::array<BatchVertex, 12> Corners;
    uint32_t Count = 0;

    void Add(const BatchVertex& corner) {
        if (Count < Corners.size())
            Corners[Count++] = corner;
    }
};

BatchVertex Between(const BatchVertex& a, const BatchVertex& b, float t) {
    return {Lerp(a.Position, b.Position, t), Lerp(a.Color.ToColor(), b.Color.ToColor(), t), Lerp(a.Uv, b.Uv, t),
            a.Params};
}

/// Keeps the side of a line where `(position[axis] - limit) * side` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (uint32_t i = 0; i < polygon.Count; ++i) {
        const BatchVertex& from = polygon.Corners[i];
        const BatchVertex& to = polygon.Corners[(i + 1) % polygon.Count];
        const float fromDepth = (from.Position[axis] - limit) * side;
        const float toDepth = (to.Position[axis] - limit) * side;
        if (fromDepth >= 0)
            kept.Add(from);
        // Strictly below zero, so a corner right on the line is kept once and not doubled. Depths
        // of 3 and -1 put the cut at 0.75 of the way.
        if (fromDepth * toDepth < 0)
            kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

} // namespace

CanvasBatcher::Draw& CanvasBatcher::DrawFor(const BatchKey& key, const Rect& bounds) {
    Draw* earliest = nullptr;
    // Goes from the newest draw back. The key is tested before the overlap, since a mesh may join
    // a draw that it covers, but may not slip beneath one. With draws A and B, a mesh of A's kind
    // that overlaps B gets a new draw.
    for (Draw& draw : std::span(_draws).first(_used) | std::views::reverse) {
        if (draw.Key == key)
            earliest = &draw;
        if (std::ranges::any_of(draw.Covered, [&](const Rect& covered) { return covered.Overlaps(bounds); }))
            break;
    }
    if (earliest)
        return *earliest;

    if (_used == _draws.size())
        _draws.emplace_back();
    Draw& draw = _draws[_used++];
    draw.Key = key;
    // `Clear` merely resets the count, so a reused draw still holds its old mesh until here.
    draw.Mesh.Clear();
    draw.Covered.clear();
    return draw;
}

void CanvasBatcher::Add(const BatchKey& key, const UIMesh& mesh, const Rect& bounds) {
    Draw& draw = DrawFor(key, bounds);
    const auto base = static_cast<uint32_t>(draw.Mesh.Vertices.size());
    draw.Mesh.Vertices.insert(draw.Mesh.Vertices.end(), mesh.Vertices.begin(), mesh.Vertices.end());
    // Indices count from the mesh's own first vertex: after 4 vertices, index 2 becomes 6.
    for (const uint32_t index : mesh.Indices)
        draw.Mesh.Indices.push_back(base + index);
    draw.Covered.push_back(bounds);
}

void ClipMesh(UIMesh& mesh, const Rect& clip) {
    static UIMesh whole;
    whole = mesh;
    mesh.Clear();
    for (size_t first = 0; first + 2 < whole.Indices.size(); first += 3) {
        Polygon polygon;
        for (size_t corner = 0; corner < 3; ++corner)
            polygon.Add(whole.Vertices.at(whole.Indices[first + corner]));
        for (int axis = 0; axis < 2; ++axis)
            polygon = Cut(Cut(polygon, axis, clip.Min()[axis], 1), axis, clip.Max()[axis], -1);
        if (polygon.Count < 3)
            continue;

        const auto base = static_cast<uint32_t>(mesh.Vertices.size());
        mesh.Vertices.insert(mesh.Vertices.end(), polygon.Corners.begin(), polygon.Corners.begin() + polygon.Count);
        // Cutting keeps the polygon convex, so a fan covers it: five corners give 0-1-2, 0-2-3 and
        // 0-3-4.
        for (uint32_t corner = 2; corner < polygon.Count; ++corner)
            mesh.AddTriangle(base, base + corner - 1, base + corner);
    }
}

} // namespace VORN
