#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "meta/ads/crosspromo/XpRenderer.h"

namespace VORN::CrossPromo {

/// Turns its object about the view axis on real time, so it spins while the game is paused.
class UIRotateZHelper final : public Component {
private:
    VORN_REFLECTED;
    void Update() override;

    float _rotationDegreesPerSecond = -360; ///< Degrees a second; negative turns clockwise.
};

} // namespace VORN::CrossPromo
