#pragma once

#include "engine/render/GpuCopy.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Object.h"

#include <functional>
#include <span>
#include <vector>

namespace VORN {

/// Triangles that renderers share. A change shows in every renderer that uses the mesh. Main thread only.
class Mesh : public NamedObject {
public:
    struct Placement {
        const Mesh* Source;
        Mat4 Matrix;
    };

    /// Throws when an index, sub-mesh, bone or blend shape points outside the data.
    explicit Mesh(MeshData data = {});

    /// One sub-mesh with all the triangles of all the parts.
    static Shared<Mesh> Combine(std::span<const Placement> parts);

    /// Reading the vertices or indices of a mesh kept on the device only reads them again first, and keeps them.
    const MeshData& Data() const { return Read(); }
    std::span<const Vertex> Vertices() const { return Read().Vertices; }
    std::span<const std::uint32_t> Indices() const { return Read().Indices; }
    std::span<const SubMesh> SubMeshes() const { return _data.SubMeshes; }
    int VertexCount() const { return _vertexCount; }
    int BlendShapeCount() const { return static_cast<int>(_data.BlendShapes.size()); }
    /// Whether bones move its vertices.
    bool IsBoned() const { return !_data.BoneWeights.empty(); }
    /// -1 when there is none of that name.
    int BlendShapeIndex(std::string_view name) const;

    /// For changing vertices in place, until the next draw. The bounds stay as they are. The mesh then keeps its
    /// arrays, which no longer are what `readAgain` would give.
    std::span<Vertex> EditVertices();
    /// Counts the edits of its vertices, which is how a frame that draws it sees them.
    std::uint64_t Version() const { return _version; }

    /// Gives up the vertices and indices, as a static mesh does that only the graphics device reads: `readAgain`
    /// gives the same arrays back when the device makes its copy, which it then lets go of again, or when anything
    /// else reads them, which keeps them from then on. It throws when it cannot, and a different count is refused.
    void KeepOnDeviceOnly(std::function<MeshData()> readAgain);
    /// Whether its vertices and indices are in memory now, rather than only on the device.
    bool HoldsArrays() const { return !_isOnDeviceOnly; }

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
    /// The box round its vertices as they are now, edited or not, in its own space: where it draws.
    const Bounds& VertexBounds() const;

private:
    friend struct GlGeometry;

    /// The arrays, read again if they were given up; the device's reading, which lets them go again after.
    const MeshData& Held() const;
    /// The arrays for any other reader, which keeps them.
    const MeshData& Read() const;
    void LetGo() const;
    /// Called by the device once its copy is made.
    void Uploaded() const;

    // Mutable: a mesh that gave its arrays up reads them again when a reader asks, through a const mesh.
    mutable MeshData _data;
    std::function<MeshData()> _readAgain;
    mutable bool _isOnDeviceOnly = false;
    mutable bool _keptByReader = false;
    int _vertexCount = 0;
    std::uint32_t _indexCount = 0;
    Bounds _bounds;
    mutable Bounds _vertexBounds;
    mutable bool _isVertexBoundsStale = false; ///< The vertices were edited since it was worked out.
    std::uint64_t _version = 0;
    bool _isViewOrdered = false;
    mutable bool _verticesChanged = false;
    mutable GpuSlot _gpu;
};

} // namespace VORN
