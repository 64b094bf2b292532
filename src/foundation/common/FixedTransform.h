#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// Pins its object's position, rotation or scale, after everything else has moved it.
class FixedTransform final : public Component {
    VORN_REFLECTED;

    void LateUpdate() override;

    bool _fixPosition = false;
    bool _localPosition = false;
    Vec3 _position;
    bool _fixRotation = false;
    bool _localRotation = false;
    Vec3 _rotation; ///< Degrees.
    bool _fixScale = false;
    Vec3 _scale{1};
};

} // namespace VORN
