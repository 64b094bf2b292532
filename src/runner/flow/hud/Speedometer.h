#pragma once

#include "engine/animation/Tween.h"
#include "runner/flow/hud/SpeedometerGear.h"

#include <limits>

namespace VORN {
class Image;
}

namespace VORN::Tarnox {

/// Shows a booster's tier by a needle that turns to that gear's own rotation.
class Speedometer final : public Component {
public:
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    int Tier() const { return _tier; }
    /// One beyond the gears is not drawn.
    void SetTier(int tier);

private:
    VORN_REFLECTED;
    void Redraw(bool discrete);

    Ref<Transform> _indicator;
    std::vector<Ref<SpeedometerGear>> _gears; ///< In order of tier.
    float _indicatorRotationTime = 0.5f;
    Ref<Image> _baseImage;
    Color _basePrepared = Colors::White;
    Color _baseActive = Colors::White;

    Tween _indicatorTween;
    bool _visible = true;
    int _tier = std::numeric_limits<int>::min(); ///< So that the first tier is drawn.
};

} // namespace VORN::Tarnox
