#pragma once

#include "engine/render/ShaderProperties.h"

#include <optional>

namespace VORN {

class Material;

/// What all drawing shares. Main thread only.
struct RenderSettings {
    RenderSettings();

    static RenderSettings& Current();

    /// Values for every shader: the bend (_BendX, _BendY, _BendStart), and the light (_LightDirection, _LightDirect,
    /// _LightAmbient, _SunColor), which starts as a warm afternoon sun with cool shade.
    ShaderProperties Globals;

    /// Fog thickens evenly between the two distances from the camera; there is none unless the end is the greater.
    Color FogColor{1, 1, 1, 1};
    float FogStartDistance = 0;
    float FogEndDistance = 0;
    Shared<Material> Skybox;

    /// Samples for each pixel. Unset, it is 4 on a graphics processor and 1 in software.
    std::optional<int> Samples;
};

} // namespace VORN
