#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Places its object, a child of a canvas, at a share of that canvas's size from the centre.
class NormalizedPositionController : public Component {
public:
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position);

private:
    void OnCreate() override;

    Ref<RectTransform> _canvasRect;
    Vec2 _position;
};

} // namespace VORN::Tarnox
