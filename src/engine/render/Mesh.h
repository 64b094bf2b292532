#pragma once

#include "engine/render/GpuCopy.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Object.h"

#include <span>
#include <vector>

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

    /// Whether the graphics device keeps its triangles in several orders, one for each way of looking along an axis
    /// of its space, so that the software rasteriser, which skips a fragment's shading only when something nearer
    /// is already drawn there, shades as few hidden fragments as it can. Only large meshes that nothing bends are.
    bool IsViewOrdered() const { return _isViewOrdered; }
    /// The indices as the graphics device keeps them: for a view-ordered mesh, the indices themselves (for blended
    /// draws, whose picture depends on their order) and then one copy of all of them for each view order, with each
    /// sub-mesh's triangles sorted near to far; otherwise the indices themselves.
    std::vector<std::uint32_t> DrawnIndices() const;
    /// Where, in DrawnIndices, the order for looking along `localForward` (in the mesh's space) starts; 0 for a mesh
    /// that is not view-ordered.
    std::uint32_t ViewOrderStart(const Vec3& localForward) const;

    /// What culling takes the mesh to fill, in its own space.
    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    void RecalculateBounds();

private:
    friend struct GlGeometry;

    MeshData _data;
    Bounds _bounds;
    bool _isViewOrdered = false;
    mutable bool _verticesChanged = false;
    mutable GpuSlot _gpu;
};

} // namespace VORN
