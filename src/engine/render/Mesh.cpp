#include "engine/render/Mesh.h"

#include "core/Exception.h"

#include <algorithm>

namespace VORN {
namespace {

bool IsConsistent(const MeshData& data) {
    using std::ranges::all_of;
    const auto isVertex = [&](std::uint32_t index) { return index < data.vertices.size(); };
    const auto isRange = [&](SubMesh part) { return std::size_t(part.firstIndex) + part.indexCount <= data.indices.size(); };
    const auto hasBones = [&](const BoneWeights& w) { return std::ranges::max(w.bones) < data.bindPoses.size(); };
    const auto hasVertices = [&](const BlendShape& s) { return all_of(s.deltas, isVertex, &BlendShape::Delta::vertex); };
    return all_of(data.indices, isVertex) && all_of(data.subMeshes, isRange) && all_of(data.boneWeights, hasBones) &&
           all_of(data.blendShapes, hasVertices) &&
           (data.boneWeights.empty() || data.boneWeights.size() == data.vertices.size());
}

} // namespace

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    if (!IsConsistent(_data)) {
        throw Exception("A mesh refers to vertices, indices or bones that it does not have");
    }
    if (_data.subMeshes.empty()) {
        _data.subMeshes.push_back({0, static_cast<std::uint32_t>(_data.indices.size())});
    }
    RecalculateBounds();
}

Shared<Mesh> Mesh::Combine(std::span<const Placement> parts) {
    MeshData combined;
    for (const auto& [source, matrix] : parts) {
        const auto firstVertex = static_cast<std::uint32_t>(combined.vertices.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (Vertex vertex : source->Vertices()) {
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.normal = glm::normalize(normalMatrix * vertex.normal);
            combined.vertices.push_back(vertex);
        }
        for (const std::uint32_t index : source->Indices()) {
            combined.indices.push_back(firstVertex + index);
        }
        if (glm::determinant(normalMatrix) < 0) { // a mirror turns the triangles inside out
            std::reverse(combined.indices.end() - std::ssize(source->Indices()), combined.indices.end());
        }
    }
    return MakeShared<Mesh>(std::move(combined));
}

int Mesh::BlendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(_data.blendShapes, name, &BlendShape::name);
    return found == _data.blendShapes.end() ? -1 : static_cast<int>(found - _data.blendShapes.begin());
}

std::span<Vertex> Mesh::EditVertices() {
    _verticesChanged = true;
    return _data.vertices;
}

void Mesh::RecalculateBounds() {
    Vec3 low = _data.vertices.empty() ? Vec3(0) : _data.vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : _data.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    _bounds = Bounds::FromMinMax(low, high);
}

} // namespace VORN
