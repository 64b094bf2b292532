/*
 * Blends two neighbouring targets into a mesh that OnCreate builds and OnEnable hands to the
 * renderer. While Animate is set, Update feeds SetMorph from the base's clock; otherwise the shape
 * stays as last set.
 */
#include "runner/world/effects/MeshMorpher.h"

#include "core/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace VORN::Tarnox {

void MeshMorpher::SetMorph(float t) {
    if (_morphTargets.size() < 2) {
        return;
    }
    // With 4 targets, t = 2.25 blends targets 2 and 3 by 0.25.
    const int index = std::clamp(FloorToInt(t), 0, static_cast<int>(_morphTargets.size()) - 2);
    const std::span<const Vertex> from = _morphTargets[index]->Vertices();
    const std::span<const Vertex> to = _morphTargets[index + 1]->Vertices();
    const std::span<Vertex> vertices = _mesh->EditVertices();
    for (size_t i = 0; i < std::min({vertices.size(), from.size(), to.size()}); ++i) {
        vertices[i].Position = Lerp(from[i].Position, to[i].Position, t - static_cast<float>(index));
    }
}

void MeshMorpher::Reset() {
    _animTime = 0;
    SetMorph(0);
}

void MeshMorpher::OnCreate() {
    // Without targets the mesh starts from empty data, and SetMorph returns early.
    _mesh = New<Mesh>(_morphTargets.empty() ? MeshData() : _morphTargets.front()->Data());
    Bounds bounds = _mesh->GetBounds();
    for (const Shared<Mesh>& target : _morphTargets) {
        bounds.Encapsulate(target->GetBounds());
    }
    // Set once for all shapes, since SetMorph changes positions but not the bounds.
    _mesh->SetBounds(bounds);
}

void MeshMorpher::OnEnable() {
    _renderer->SharedMesh = _mesh;
    if (_wrapMode == WrapMode::Once) {
        _animTime = 0;
    }
}

void MeshMorpher::OnDisable() {
    // The renderer can be null here, and then there is nothing to take back.
    if (_renderer) {
        _renderer->SharedMesh = nullptr;
    }
}

void MeshMorpher::Update() {
    if (Animate) {
        SetMorph(Advance(_morphTargets.size()));
    }
}

VORN_REFLECT(MeshMorpher, MeshSequence) {
    FIELD(_morphTargets);
    METHODS(SetMorph, Reset);
}

} // namespace VORN::Tarnox
