#pragma once

#include "engine/render/Renderer.h"

namespace VORN {

/// A ribbon, facing the camera, along the way that its object has lately gone. Disabling it clears it.
class TrailRenderer final : public Renderer {
public:
    /// Call it after a jump in position, which would otherwise leave a streak.
    void Clear() { _points.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    bool Emitting = true;
    float Lifetime = 0.3f;       ///< Seconds for which a point of the way is shown.
    float MinVertexDistance = 2; ///< Between the points that are kept.
    float StartWidth = 1;
    float EndWidth = 0;
    Color StartColor = Colors::White;
    Color EndColor = Colors::White.WithAlpha(0);

private:
    struct Point {
        Vec3 position;
        float age = 0;
        bool joined = false; ///< To the point before it; not across a pause in the emission.
    };

    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Point> _points; ///< Oldest first. While emitting, the last one follows the object.
    bool _wasEmitting = false;
};

} // namespace VORN
