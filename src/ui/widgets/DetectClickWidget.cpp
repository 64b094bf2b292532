/*
 * Looks at the current touch on each update and raises the click event for touches outside the
 * excluded rectangle, or anywhere if that check is off. It fires at touch down, or remembers the
 * press and fires at its end, when both points must be outside. The test uses the reference
 * camera, else the main one.
 */
#include "ui/widgets/DetectClickWidget.h"

#include "core/EngineLog.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "platform/Input.h"
#include "ui/InteractionBlocker.h"

namespace VORN::Tarnox {

namespace {

/// Whether the ray from `camera` through a screen point meets the rectangle's plane, ahead, inside the rectangle.
bool ContainsAsSeenBy(const RectTransform& rect, Vec2 screenPoint, const Camera& camera) {
    // Two points under the same pixel, at depths one apart, give the ray its direction.
    const Vec3 near = camera.ScreenToWorldPoint({screenPoint, camera.NearClip});
    const Vec3 direction = camera.ScreenToWorldPoint({screenPoint, camera.NearClip + 1}) - near;
    const Vec3 normal = rect.Forward();
    const float approach = glm::dot(direction, normal);
    // A ray parallel to the plane does not meet it, and the division below would have a divisor
    // near zero.
    if (std::abs(approach) < 1e-6f)
        return false;
    // Counted in lengths of `direction`, which is not normalised; a negative result puts the plane
    // behind the ray's start.
    const float distance = glm::dot(rect.Position() - near, normal) / approach;
    if (distance < 0)
        return false;
    const Vec3 local = rect.InverseTransformPoint(near + direction * distance);
    return rect.GetRect().Contains(Vec2(local));
}

} // namespace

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
        // A cancelled touch clears the flag too but raises nothing. A touch that fired at touch
        // down did not set it, so it does not fire again here.
        if (std::exchange(_isClicking, false) && touch->Phase == TouchPhase::Ended && IsOutsideArea(touch->Position))
            _onClick.Raise();
    }
}

void DetectClickWidget::FindCamera() {
    // A camera that was assigned or found earlier is kept; otherwise each enable tries again.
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
    // The rectangle is needed only when the check is on.
    if (!_useNegativeAreaCheck)
        return true;
    const Ref<Camera> camera = _referenceCamera ? _referenceCamera : Camera::Main();
    // With no camera at all, the area's canvas maps the point itself.
    return camera ? !ContainsAsSeenBy(*_noClickArea, screenPoint, *camera)
                  : !ContainsScreenPoint(*_noClickArea, screenPoint);
}
VORN_REFLECT(DetectClickWidget, Component) {
    FIELDS(_referenceCamera, _useNegativeAreaCheck, _getCameraFromCanvas, _activateOnTouchDown, _noClickArea, _onClick);
}

} // namespace VORN::Tarnox
