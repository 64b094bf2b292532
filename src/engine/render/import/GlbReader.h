#pragma once

#include "engine/render/MeshData.h"

#include <cstddef>
#include <span>

namespace VORN {

/// What a binary glTF file holds, converted to the game's left-handed space and sRGB colours. Every index in it has
/// been checked.
struct Model {
    struct Node {
        std::string name;
        int parent = -1; ///< A parent comes before its children; -1 for a node at the top.
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        int mesh = -1;
        std::vector<int> bones; ///< The nodes that the mesh's bind poses belong to.
    };

    struct Geometry {
        std::string name;
        MeshData data;
        std::vector<std::string> materials; ///< One for each sub-mesh; empty where it has none.
    };

    /// The keys of one property of one node.
    struct Channel {
        enum class Property { Position, Rotation, Scale, BlendShapeWeights };

        int node = 0;
        Property property = Property::Position;
        bool stepped = false;
        std::vector<float> times;
        std::vector<float> values; ///< For each key: xyz, xyzw, or a weight (0 to 1) for each blend shape.
    };

    struct Clip {
        std::string name;
        std::vector<Channel> channels;
    };

    std::vector<Node> nodes;
    std::vector<Geometry> meshes;
    std::vector<Clip> clips;

    /// The names from the top down to the node, joined by '/'.
    std::string PathOf(int node) const;
};

/// Throws when the file is damaged, inconsistent or refers to other files.
Model ReadGlb(std::span<const std::byte> file);

} // namespace VORN
