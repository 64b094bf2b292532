#include "ui/widgets/DetectClickWidget.h"

#include "core/EngineLog.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "platform/Input.h"
#include "ui/InteractionBlocker.h"

namespace VORN::Tarnox {

void DetectClickWidget::Update() {
    const Touch* touch = Input::CurrentTouch();
    if (!touch || touch->IsFromKey)
        return;
    if (touch->Phase == TouchPhase::Began && !_isClicking && IsOutsideArea(touch->Position)) {
        if (_activateOnTouchDown)
            _onClick.Raise();
        else
            _isClicking = true;
    } else if (touch->Phase == TouchPhase::Ended || touch->Phase == TouchPhase::Canceled) {
        if (std::exchange(_isClicking, false) && touch->Phase == TouchPhase::Ended && IsOutsideArea(touch->Position))
            _onClick.Raise();
    }
}

void DetectClickWidget::FindCamera() {
    if (_referenceCamera || !_getCameraFromCanvas)
        return;
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>())
        _referenceCamera = canvas->WorldCamera();
    else
        EngineLog::Warning("TouchOutsideButton: 'Get Camera from Canvas' selected, but no Canvas found in parent "
                           "hierarchy (" +
                           Owner().Name() + ")");
}

bool DetectClickWidget::IsOutsideArea(Vec2 screenPoint) const {
    return !_useNegativeAreaCheck || !ContainsScreenPoint(*_noClickArea, screenPoint);
}
VORN_REFLECT(DetectClickWidget, Component) {
    FIELDS(_referenceCamera, _useNegativeAreaCheck, _getCameraFromCanvas, _activateOnTouchDown, _noClickArea, _onClick);
}

} // namespace VORN::Tarnox
