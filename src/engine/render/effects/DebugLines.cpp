/*
 * Keeps timed lines on one component, which DrawRay creates when there is none, and draws them
 * together as flat ribbons. DrawRay only appends; LateUpdate counts the lines down and drops the
 * expired, and Submit rebuilds the geometry from those left.
 */
#include "engine/render/effects/DebugLines.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace VORN {

void DebugLines::DrawRay(Vec3 origin, Vec3 direction, Color color, float seconds) {
    if (!_instance) {
        _instance = SceneObject::Create("DebugLines")->AddComponent<DebugLines>();
        _instance->SetSharedMaterial(New<Material>(Shader::Find("particle_alpha")));
    }
    _instance->_lines.push_back({origin, origin + direction, color, seconds});
}

void DebugLines::LateUpdate() {
    for (Line& line : _lines) {
        line.secondsLeft -= Time::DeltaTime();
    }
    std::erase_if(_lines, [](const Line& line) { return line.secondsLeft <= 0; });
}

// Lets go of the shared instance only if it is this one, so that the next DrawRay makes a new
// component.
void DebugLines::OnDestroy() {
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

// Submit widens a line by half of Width to each side, so a full Width around both ends leaves some
// margin.
Bounds DebugLines::WorldBounds() const {
    Bounds bounds{GetTransform().Position(), Vec3(Width)};
    for (const Line& line : _lines) {
        bounds.Encapsulate({line.from, Vec3(Width)});
        bounds.Encapsulate({line.to, Vec3(Width)});
    }
    return bounds;
}

void DebugLines::Submit(DrawList& list) {
    if (_lines.empty()) {
        return;
    }
    BatchBuffer& quads = list.Scratch();
    for (const Line& line : _lines) {
        // A ribbon that faces the eye.
        const Vec3 side = Normalized(glm::cross(line.to - line.from, line.from - list.Eye())) * (Width / 2);
        const auto at = static_cast<std::uint32_t>(quads.Vertices.size());
        for (const Vec3& end : {line.from, line.to}) {
            quads.Vertices.push_back({end - side, line.color, Vec2(0, 0.5f)});
            quads.Vertices.push_back({end + side, line.color, Vec2(0, 0.5f)});
        }
        // The four vertices are from - side, from + side, to - side and to + side. The two
        // triangles share the diagonal from `at` to `at + 3`, and `at` skips the vertices of
        // earlier lines.
        quads.Indices.insert(quads.Indices.end(), {at, at + 1, at + 3, at + 3, at + 2, at});
    }
    list.Add({.Vertices = quads.Vertices,
              .Indices = quads.Indices,
              .Material = SharedMaterial().get(),
              .SortingOrder = SortingOrder});
}

VORN_REFLECT(DebugLines, Renderer) {}

} // namespace VORN
