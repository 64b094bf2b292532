#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "ui/transitions/BasePropagator.h"

namespace VORN::Tarnox {

/// Passes on its own object's local scale and world rotation.
class ScaleRotationPropagator : public BasePropagator<RectTransform> {
    bool HasPropertiesChanged() const override;
    void Sync() override;

    Vec3 _pushedScale;
    Quat _pushedRotation;
};

} // namespace VORN::Tarnox
