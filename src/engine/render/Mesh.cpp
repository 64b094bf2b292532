#include "engine/render/Mesh.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "engine/render/DrawnChanges.h"

#include <algorithm>

namespace VORN {
namespace {

bool IsConsistent(const MeshData& data) {
    using std::ranges::all_of;
    const auto isVertex = [&](std::uint32_t index) { return index < data.Vertices.size(); };
    const auto isRange = [&](SubMesh part) {
        return std::size_t(part.FirstIndex) + part.IndexCount <= data.Indices.size();
    };
    const auto hasBones = [&](const BoneWeights& w) { return std::ranges::max(w.Bones) < data.BindPoses.size(); };
    const auto hasVertices = [&](const BlendShape& s) {
        return all_of(s.Deltas, isVertex, &BlendShape::Delta::Vertex);
    };
    return all_of(data.Indices, isVertex) && all_of(data.SubMeshes, isRange) && all_of(data.BoneWeights, hasBones) &&
           all_of(data.BlendShapes, hasVertices) &&
           (data.BoneWeights.empty() || data.BoneWeights.size() == data.Vertices.size());
}

} // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    DrawnChanges::Note();
    if (!IsConsistent(_data)) {
        throw Exception("A mesh refers to vertices, indices or bones that it does not have");
    }
    if (_data.SubMeshes.empty()) {
        _data.SubMeshes.push_back({0, static_cast<std::uint32_t>(_data.Indices.size())});
    }
    RecalculateBounds();
}

Shared<Mesh> Mesh::Combine(std::span<const Placement> parts) {
    MeshData combined;
    for (const auto& [source, matrix] : parts) {
        const auto firstVertex = static_cast<std::uint32_t>(combined.Vertices.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (Vertex vertex : source->Vertices()) {
            vertex.Position = matrix * Vec4(vertex.Position, 1);
            vertex.Normal = glm::normalize(normalMatrix * vertex.Normal);
            combined.Vertices.push_back(vertex);
        }
        for (const std::uint32_t index : source->Indices()) {
            combined.Indices.push_back(firstVertex + index);
        }
        if (glm::determinant(normalMatrix) < 0) { // a mirror turns the triangles inside out
            std::reverse(combined.Indices.end() - std::ssize(source->Indices()), combined.Indices.end());
        }
    }
    return New<Mesh>(std::move(combined));
}

int Mesh::BlendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(_data.BlendShapes, name, &BlendShape::Name);
    return found == _data.BlendShapes.end() ? -1 : static_cast<int>(found - _data.BlendShapes.begin());
}

std::span<Vertex> Mesh::EditVertices() {
    _verticesChanged = true;
    DrawnChanges::Note();
    return _data.Vertices;
}

void Mesh::RecalculateBounds() {
    Vec3 low = _data.Vertices.empty() ? Vec3(0) : _data.Vertices.front().Position;
    Vec3 high = low;
    for (const Vertex& vertex : _data.Vertices) {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    _bounds = Bounds::FromMinMax(low, high);
}

VORN_REFLECT(Mesh, Object) {
    type.Abstract();
}

} // namespace VORN
