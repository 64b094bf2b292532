#pragma once

#include "engine/render/Renderer.h"

namespace VORN {

/// Lines in the world that stay for a while, to see what code looks at. Made on first use, in the scene then loaded.
class DebugLines final : public Renderer {
public:
    /// From `origin` to `origin + direction`, for `seconds` of game time.
    static void DrawRay(Vec3 origin, Vec3 direction, Color color, float seconds);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    static constexpr float Width = 0.5f; ///< Units across, whatever the distance.

private:
    struct Line {
        Vec3 from, to;
        Color color;
        float secondsLeft = 0;
    };

    void LateUpdate() override;
    void OnDestroy() override;

    std::vector<Line> _lines;
    static inline Ref<DebugLines> _instance;
};

} // namespace VORN
