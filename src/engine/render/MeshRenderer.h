#pragma once

#include "engine/render/Renderer.h"

namespace VORN {

class Mesh;
struct Vertex;

/// Holds a mesh and draws it at its object's transform.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    Shared<Mesh> SharedMesh; ///< May be swapped at any time; null draws nothing.

protected:
    void SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& localToWorld) const;
};

/// A mesh that bones and blend shapes deform. The work is done on the processor, and only when it is drawn.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static constexpr float FullWeight = 100;

    /// Weights run from 0 to FullWeight. An index that the mesh does not have reads as 0, and setting it has no effect.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The mesh's box at rest, carried by the first bone.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    /// One for each bind pose of the mesh. Without them the mesh follows its own object; a missing one stays at rest.
    std::vector<Ref<Transform>> Bones;

private:
    Bounds CullingBounds() const override;
    /// From the mesh's space to the world, for the vertices of one bone.
    Mat4 BoneMatrix(std::size_t bone) const;
    void ApplyBlendShapes(std::span<Vertex> vertices) const;
    /// The bones' matrices round `origin`.
    void PlaceBones(const Vec3& origin);
    void ApplyBones(std::span<Vertex> vertices) const;

    std::vector<float> _blendShapeWeights;
    std::vector<Mat4> _boneMatrices;
    Shared<Mesh> _posed;
    Shared<Mesh> _posedSource; ///< The mesh that _posed has the triangles of.
    /// What _posed's vertices were worked out from: a pose that has not changed is not worked out again, and the
    /// mesh keeps what the device has of it.
    std::vector<float> _posedWeights;
    std::vector<Mat4> _posedBones;
};

} // namespace VORN
