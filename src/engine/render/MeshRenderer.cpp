/*
 * Hands a mesh to a draw list once for each material that is set; a skinned mesh is posed on the
 * processor first. The skinned renderer writes its pose into a mesh of its own and leaves the
 * shared one untouched. Each submission places the bones, compares them and the blend weights with
 * those of the last pose, and rebuilds the vertices only when something differs.
 */
#include "engine/render/MeshRenderer.h"

#include "core/Reflect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace VORN {

Bounds MeshRenderer::WorldBounds() const {
    return (SharedMesh ? SharedMesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (SharedMesh) {
        SubmitMesh(list, *SharedMesh, GetTransform().LocalToWorld());
    }
}

void MeshRenderer::SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& localToWorld) const {
    // WorldBounds is virtual, so a skinned mesh gets its centre from the shared mesh's box on the
    // first bone, not from the posed copy in `mesh`.
    const Vec3 center = WorldBounds().Center;
    for (std::size_t i = 0; i < Materials.size(); ++i) {
        if (Materials[i]) {
            list.Add(mesh, i, *Materials[i], localToWorld, center, SortingOrder);
        }
    }
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(_blendShapeWeights) ? _blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (SharedMesh && index >= 0 && index < SharedMesh->BlendShapeCount()) {
        // Nothing is stored until a first weight is set; the resize then gives the other shapes 0.
        _blendShapeWeights.resize(SharedMesh->BlendShapeCount());
        _blendShapeWeights[index] = weight;
    }
}

Mat4 SkinnedMeshRenderer::BoneMatrix(std::size_t bone) const {
    const auto& bindPoses = SharedMesh->Data().BindPoses;
    if (bone >= Bones.size() || bone >= bindPoses.size() || !Bones[bone]) {
        return GetTransform().LocalToWorld();
    }
    return Bones[bone]->LocalToWorld() * bindPoses[bone];
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return SharedMesh ? SharedMesh->GetBounds().Transformed(BoneMatrix(0)) : MeshRenderer::WorldBounds();
}

Bounds SkinnedMeshRenderer::CullingBounds() const {
    // A pose can swing a part anywhere round the root, and a part may be small and far from it.
    const Bounds rest = WorldBounds();
    // Half the box's diagonal plus its distance from the object: extents (1, 2, 2) with the centre
    // 4 away reach 3 + 4 = 7 on each axis.
    const float reach = glm::length(rest.Extents) + glm::distance(rest.Center, GetTransform().Position());
    return {rest.Center, Vec3(reach)};
}

void SkinnedMeshRenderer::ApplyBlendShapes(std::span<Vertex> vertices) const {
    for (int index = 0; const BlendShape& shape : SharedMesh->Data().BlendShapes) {
        // The index moves on before the zero test, so a skipped shape still uses up its number. A
        // weight of 25 adds a quarter of each delta.
        const float weight = GetBlendShapeWeight(index++) / FullWeight;
        if (weight == 0) {
            continue;
        }
        for (const BlendShape::Delta& delta : shape.Deltas) {
            vertices[delta.Vertex].Position += delta.Position * weight;
            vertices[delta.Vertex].Normal += delta.Normal * weight;
        }
    }
}

void SkinnedMeshRenderer::PlaceBones(const Vec3& origin) {
    _boneMatrices.resize(SharedMesh->Data().BindPoses.size());
    for (std::size_t bone = 0; bone < _boneMatrices.size(); ++bone) {
        _boneMatrices[bone] = BoneMatrix(bone);
        // Only the translation changes. Taken round the origin, the matrices can stay equal while
        // the object and its bones move together, and the pose is then kept.
        _boneMatrices[bone][3] -= Vec4(origin, 0);
    }
}

void SkinnedMeshRenderer::ApplyBones(std::span<Vertex> vertices) const {
    const MeshData& data = SharedMesh->Data();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& [bones, weights] = data.BoneWeights[i];
        Mat4 matrix = _boneMatrices[bones[0]] * weights[0];
        for (std::size_t k = 1; k < bones.size(); ++k) {
            if (weights[k] != 0) {
                matrix += _boneMatrices[bones[k]] * weights[k];
            }
        }
        vertices[i].Position = matrix * Vec4(vertices[i].Position, 1);
        vertices[i].Normal = matrix * Vec4(vertices[i].Normal, 0);
    }
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!SharedMesh) {
        return;
    }
    const MeshData& data = SharedMesh->Data();
    bool isPoseNew = _posedSource != SharedMesh;
    if (isPoseNew) {
        _posedSource = SharedMesh;
        _posed = New<Mesh>(MeshData{data.Vertices, data.Indices, data.SubMeshes});
    }
    Mat4 localToWorld = GetTransform().LocalToWorld();
    const bool isBoned = !data.BoneWeights.empty() && !Bones.empty();
    if (isBoned) {
        PlaceBones(localToWorld[3]);
    } else {
        // Emptied so that a mesh which loses its bones differs from _posedBones and is posed
        // again.
        _boneMatrices.clear();
    }
    isPoseNew = isPoseNew || _posedWeights != _blendShapeWeights || _posedBones != _boneMatrices;
    // Posed in world axes round the object's position. A mirrored pose has its triangles inside out, which the draw
    // list mends when it sees a mirror in the matrix; so the mirror is moved from the vertices to there.
    const bool mirrored = isBoned && glm::determinant(glm::mat3(BoneMatrix(0))) < 0;
    if (isPoseNew) {
        _posedWeights = _blendShapeWeights;
        _posedBones = _boneMatrices;
        const std::span<Vertex> vertices = _posed->EditVertices();
        // The steps below change the vertices in place, so each pose starts from rest or the last
        // one would pile up in it. Blend shapes come before bones because their deltas are in the
        // mesh's own space.
        std::ranges::copy(data.Vertices, vertices.begin());
        ApplyBlendShapes(vertices);
        if (isBoned) {
            ApplyBones(vertices);
        }
        for (Vertex& vertex : vertices.first(mirrored ? vertices.size() : 0)) {
            // The -1 in the matrix below turns this back: an x of 2 is stored as -2 and drawn at
            // 2.
            vertex.Position.x *= -1;
            vertex.Normal.x *= -1;
        }
    }
    if (isBoned) {
        // Boned vertices already carry rotation and scale, so only the position is left to add;
        // the full matrix would apply them twice.
        localToWorld = Mat4({mirrored ? -1 : 1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, localToWorld[3]);
    }
    SubmitMesh(list, *_posed, localToWorld);
}

VORN_REFLECT(MeshRenderer, Renderer) {
    type.Field("Mesh", &MeshRenderer::SharedMesh);
}
VORN_REFLECT(SkinnedMeshRenderer, MeshRenderer) {
    FIELDS(Bones);
}

} // namespace VORN
