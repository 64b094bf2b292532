/*
 * Keeps a list of aging points along the object's path and turns it into a camera-facing strip of
 * triangles. LateUpdate ages and drops points and moves the newest one with the object; Submit
 * then rebuilds the whole strip from that list, so no geometry is kept between draws.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace VORN {

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // With no points left, the next LateUpdate starts an unjoined point, even if _wasEmitting is
    // still true.
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Point& point : _points) {
        point.age += Time::DeltaTime();
    }
    std::erase_if(_points, [this](const Point& point) { return point.age >= Lifetime; });

    const bool continues = std::exchange(_wasEmitting, Emitting) && !_points.empty();
    if (!Emitting) {
        return;
    }
    // The head is replaced until it lies MinVertexDistance from the point before: at 2, a head 1.5
    // away is popped, one 2.1 away stays. An unjoined head is kept, since its replacement would be
    // joined across the pause.
    const bool headIsShort = continues && _points.size() > 1 && _points.back().joined &&
                             glm::distance(_points.back().position, _points.end()[-2].position) < MinVertexDistance;
    if (headIsShort) {
        _points.pop_back();
    }
    _points.push_back({GetTransform().Position(), 0, continues});
}

Bounds TrailRenderer::WorldBounds() const {
    const Vec3 margin(std::max(StartWidth, EndWidth) / 2);
    Bounds bounds{GetTransform().Position(), margin};
    for (const Point& point : _points) {
        bounds.Encapsulate({point.position, margin});
    }
    return bounds;
}

void TrailRenderer::Submit(DrawList& list) {
    const Vec3 origin = GetTransform().Position();
    BatchBuffer& ribbon = list.Scratch();
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        const Vec3 heading = _points[std::min(i + 1, _points.size() - 1)].position - _points[i ? i - 1 : 0].position;
        const float life = point.age / Lifetime;
        const Vec3 side =
            Normalized(glm::cross(heading, point.position - list.Eye())) * (Lerp(StartWidth, EndWidth, life) / 2);
        for (const float edge : {-1.0f, 1.0f}) {
            // Relative to origin, which LocalToWorld adds back.
            ribbon.Vertices.push_back({point.position - origin + side * edge, Lerp(StartColor, EndColor, life),
                                       Vec2(life, (edge + 1) / 2), Vec4(0, edge, 0, 0)});
        }
        // Unjoined points add their two vertices too, so point i starts at i * 2: point 3 gives
        // triangles 4, 5, 7 and 7, 6, 4.
        if (const auto at = static_cast<std::uint32_t>(i * 2); i > 0 && point.joined) {
            ribbon.Indices.insert(ribbon.Indices.end(), {at - 2, at - 1, at + 1, at + 1, at, at - 2});
        }
    }
    list.Add({.Vertices = ribbon.Vertices,
              .Indices = ribbon.Indices,
              .Material = SharedMaterial().get(),
              .LocalToWorld = Compose(origin, {}, Vec3(1)),
              .SortingOrder = SortingOrder});
}

VORN_REFLECT(TrailRenderer, Renderer) {
    FIELDS(Emitting, Lifetime, MinVertexDistance, StartWidth, EndWidth, StartColor, EndColor);
    METHODS(Clear);
}

} // namespace VORN
