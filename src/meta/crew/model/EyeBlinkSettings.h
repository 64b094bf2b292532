#pragma once

#include <optional>

namespace VORN {

class SkinnedMeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

class BlendShapeListener;
class CharacterGraphics;

/// Times are seconds.
struct EyeBlinkSettings {
    bool Enable = true;
    float BlinkDuration = 0.15f;
    float MinTimeBetweenBlinks = 0.4f;
    float MaxTimeBetweenBlinks = 5.7f;
};

} // namespace VORN::Tarnox
