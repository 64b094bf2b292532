#pragma once

#include "core/Math.h"
#include "engine/scene/Transform.h"
#include "ui/widgets/ObjectState.h"

namespace VORN::Tarnox {

/// Where an object without a rectangle sits.
class TransformState final : public ObjectState<Transform> {
public:
    void Save() override;
    void Apply() override;

private:
    VORN_REFLECTED;

    Vec3 _savedPosition;
    Quat _savedRotation;
    Vec3 _savedScale{1};
};

} // namespace VORN::Tarnox
