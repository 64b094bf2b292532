#pragma once

#include "engine/render/GpuCopy.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Object.h"

#include <span>

namespace VORN {

/// Triangles that renderers share. A change shows in every renderer that uses the mesh.
class Mesh : public Object {
public:
    struct Placement {
        const Mesh* Source;
        Mat4 Matrix;
    };

    /// Throws when an index, sub-mesh, bone or blend shape points outside the data.
    explicit Mesh(MeshData data = {});

    /// One sub-mesh with all the triangles of all the parts.
    static Shared<Mesh> Combine(std::span<const Placement> parts);

    const MeshData& Data() const { return _data; }
    std::span<const Vertex> Vertices() const { return _data.Vertices; }
    std::span<const std::uint32_t> Indices() const { return _data.Indices; }
    std::span<const SubMesh> SubMeshes() const { return _data.SubMeshes; }
    int VertexCount() const { return static_cast<int>(_data.Vertices.size()); }
    int BlendShapeCount() const { return static_cast<int>(_data.BlendShapes.size()); }
    /// -1 when there is none of that name.
    int BlendShapeIndex(std::string_view name) const;

    /// For changing vertices in place, until the next draw. The bounds stay as they are.
    std::span<Vertex> EditVertices();

    /// What culling takes the mesh to fill, in its own space.
    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    void RecalculateBounds();

private:
    friend struct GlGeometry;

    MeshData _data;
    Bounds _bounds;
    mutable bool _verticesChanged = false;
    mutable GpuSlot _gpu;
};

} // namespace VORN
