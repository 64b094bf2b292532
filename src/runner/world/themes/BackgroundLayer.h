#pragma once

#include "core/Math.h"
#include "core/Ref.h"

#include <vector>

namespace VORN::Tarnox {

class BackgroundLayerObject;

enum class BgLayerStyle { FillRandom, FillSequential, SingleRandom, SingleSequential };
enum class BgLayerColorMode { Full, Gradient, VertexColor };

/// One layer of the skyline.
struct BackgroundLayer {
    std::vector<Ref<BackgroundLayerObject>> Templates;
    BgLayerStyle Style = BgLayerStyle::FillRandom;
    float Speed = 0; ///< Units to the right for each unit that the runner covers.
    Vec3 Offset;
    BgLayerColorMode ColorMode = BgLayerColorMode::Full;
    Color Tint;
    Color GradientA;
    Color GradientB;
};

} // namespace VORN::Tarnox
