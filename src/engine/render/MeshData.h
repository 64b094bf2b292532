#pragma once

#include "engine/render/Color32.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace VORN {

struct Vertex {
    Vec3 Position{0};
    Vec3 Normal{0, 1, 0};
    Vec2 Uv{0}; ///< (0, 0) is the texture's bottom left.
    Color32 Color{255, 255, 255, 255};
};

/// A run of indices drawn with one material.
struct SubMesh {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// The bones that move one vertex. The weights sum to 1.
struct BoneWeights {
    std::array<std::uint16_t, 4> Bones{};
    std::array<float, 4> Weights{1, 0, 0, 0};
};

/// A shape that a mesh can be blended towards. It lists only the vertices that it moves.
struct BlendShape {
    struct Delta {
        std::uint32_t Vertex;
        Vec3 Position;
        Vec3 Normal;
    };

    std::string Name;
    std::vector<Delta> Deltas;
};

/// The geometry of a mesh. Triangles face the side from which they wind clockwise.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<SubMesh> SubMeshes;       ///< Left empty, all the indices make one.
    std::vector<BoneWeights> BoneWeights; ///< One for each vertex, or none.
    std::vector<Mat4> BindPoses;          ///< For each bone: from the mesh's space to the bone's, at rest.
    std::vector<BlendShape> BlendShapes;
};

} // namespace VORN
