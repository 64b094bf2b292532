#pragma once

#include "engine/render/MeshData.h"

#include <cstddef>
#include <span>

namespace VORN {

/// What a binary glTF file holds, converted to the game's left-handed space and sRGB colours. Every index in it has
/// been checked.
struct Model {
    struct Node {
        std::string Name;
        int Parent = -1; ///< A parent comes before its children; -1 for a node at the top.
        Vec3 Position{0};
        Quat Rotation{1, 0, 0, 0};
        Vec3 Scale{1};
        int Mesh = -1;
        std::vector<int> Bones; ///< The nodes that the mesh's bind poses belong to.
    };

    struct Geometry {
        std::string Name;
        MeshData Data;
        std::vector<std::string> Materials; ///< One for each sub-mesh; empty where it has none.
    };

    /// The keys of one property of one node.
    struct Channel {
        enum class Target { Position, Rotation, Scale, BlendShapeWeights };

        int Node = 0;
        Target Property = Target::Position;
        bool Stepped = false;
        std::vector<float> Times;
        std::vector<float> Values; ///< For each key: xyz, xyzw, or a weight (0 to 1) for each blend shape.
    };

    struct Clip {
        std::string Name;
        std::vector<Channel> Channels;
    };

    std::vector<Node> Nodes;
    std::vector<Geometry> Meshes;
    std::vector<Clip> Clips;

    /// The names from the top down to the node, joined by '/'.
    std::string PathOf(int node) const;
};

/// Throws when the file is damaged, inconsistent or refers to other files.
Model ReadGlb(std::span<const std::byte> file);

} // namespace VORN
