#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "ui/widgets/Clickable.h"

namespace VORN {
class Camera;
}

namespace VORN::Tarnox {

/// Reports touches anywhere on the screen, or outside one rectangle, without catching them.
class DetectClickWidget : public Component {
public:
    void AddClickListener(const Delegate<>& listener) { _onClick.Add(listener); }
    void RemoveClickListener(const Delegate<>& listener) { _onClick.Remove(listener); }

private:
    VORN_REFLECTED;

    void Start() override { FindCamera(); }
    void OnEnable() override { FindCamera(); }
    void Update() override;
    void FindCamera();
    bool IsOutsideArea(Vec2 screenPoint) const;

    /// The camera through which the area is seen; none means the main camera.
    Ref<Camera> _referenceCamera;
    bool _useNegativeAreaCheck = false;
    bool _getCameraFromCanvas = false; ///< Without a reference camera, takes the nearest parent canvas's camera.
    bool _activateOnTouchDown = false;
    Ref<RectTransform> _noClickArea;
    EngineEvent<> _onClick;
    bool _isClicking = false;
};

} // namespace VORN::Tarnox
