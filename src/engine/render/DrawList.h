#pragma once

#include "core/Math.h"
#include "engine/render/MeshData.h"
#include "platform/Screen.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace VORN {

class Material;
class Mesh;
class Texture;

/// A vertex of geometry that is handed over anew each frame. A shader reads the fields as aPosition, aColor, aUv,
/// aParams and aColor2; the last two mean whatever that shader says.
struct BatchVertex {
    Vec3 Position{0};
    Color32 Color{255, 255, 255, 255};
    Vec2 Uv{0};
    Vec4 Params{0};
    Color32 Color2{0, 0, 0, 0};
};

struct BatchBuffer {
    std::vector<BatchVertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// Triangles for one draw. The list copies the vertices and indices; the material and the texture must last until
/// the end of the frame's drawing.
struct Batch {
    std::span<const BatchVertex> Vertices;
    std::span<const std::uint32_t> Indices;
    const VORN::Material* Material = nullptr;
    const VORN::Texture* Texture = nullptr; ///< In place of the material's main texture.
    Mat4 LocalToWorld{1};
    std::optional<Vec3> SortPoint; ///< Where in the world it counts as being; by default its local origin.
    int SortingOrder = 0;
    std::optional<PixelRect> Scissor;
};

/// What one camera draws in one frame. Opaque things come first: by render queue, then near to far, with the
/// copies of a mesh gathered into one instanced draw, and a view-ordered mesh's own triangles near to far too. Blended
/// things follow: by sorting order, render queue, far to near, and last in the order added. A list keeps its memory
/// from frame to frame.
class DrawList {
public:
    /// The rows of a matrix from local to camera-relative space.
    using Instance = std::array<Vec4, 3>;

    struct Call {
        const VORN::Material* Material = nullptr;
        const VORN::Texture* Texture = nullptr;
        const VORN::Mesh* Mesh = nullptr; ///< Null for a batch, whose range lies in BatchIndices.
        SubMesh Range;
        bool Mirrored = false;
        std::optional<PixelRect> Scissor;
        std::uint32_t FirstInstance = 0;
        std::uint32_t InstanceCount = 0;
    };

    /// Empties the list for a camera at that place.
    void Begin(const Vec3& eye, const Quat& rotation);
    const Vec3& Eye() const { return _eye; }
    const Quat& EyeRotation() const { return _rotation; }

    void Add(const Mesh& mesh, std::size_t subMesh, const Material& material, const Mat4& localToWorld,
             const Vec3& sortPoint, int sortingOrder);
    void Add(const Batch& batch);
    /// An empty buffer to build a batch in without allocating; good until the next call.
    BatchBuffer& Scratch();

    /// Sorts what was added and works out the calls.
    void Finish();
    std::span<const Call> Calls() const { return _calls; }
    std::span<const Instance> Instances() const { return _instances; }
    std::span<const BatchVertex> BatchVertices() const { return _batchVertices; }
    std::span<const std::uint32_t> BatchIndices() const { return _batchIndices; }

private:
    struct Item {
        Call call;
        Instance instance;
    };

    struct SortKey {
        bool blended;
        int sortingOrder;
        int queue;
        float groupDepth; ///< Opaque: that of the nearest copy. Blended: minus its own.
        std::uint32_t group;
        float depth;
        std::uint32_t item;

        auto operator<=>(const SortKey&) const = default;
    };

    void AddItem(Call call, const Mat4& localToWorld, const Vec3& sortPoint, int sortingOrder);
    void GatherCopies();

    Vec3 _eye{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _forward{0, 0, 1};
    BatchBuffer _scratch;
    std::vector<Item> _items;
    std::vector<SortKey> _keys;
    std::vector<Call> _calls;
    std::vector<Instance> _instances;
    std::vector<BatchVertex> _batchVertices;
    std::vector<std::uint32_t> _batchIndices;
};

} // namespace VORN
