#pragma once

#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraModifier.h"

namespace VORN::Tarnox {

/// Sets the position to the config's offset from the runner.
class CameraOffsetModifier final : public CameraModifier {
public:
    bool Apply(CameraContext& context) override;
};

} // namespace VORN::Tarnox
