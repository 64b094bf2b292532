#pragma once

#include "core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace VORN {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0}; ///< (0, 0) is the texture's bottom left.
    Color32 color{255, 255, 255, 255};
};

/// A run of indices drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The bones that move one vertex. The weights sum to 1.
struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A shape that a mesh can be blended towards. It lists only the vertices that it moves.
struct BlendShape {
    struct Delta {
        std::uint32_t vertex;
        Vec3 position;
        Vec3 normal;
    };

    std::string name;
    std::vector<Delta> deltas;
};

/// The geometry of a mesh. Triangles face the side from which they wind clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;       ///< Left empty, all the indices make one.
    std::vector<BoneWeights> boneWeights; ///< One for each vertex, or none.
    std::vector<Mat4> bindPoses;          ///< For each bone: from the mesh's space to the bone's, at rest.
    std::vector<BlendShape> blendShapes;
};

} // namespace VORN
