/*
 * Adds speed times unscaled frame time to the local z angle, so the turn rate does not depend on
 * the frame rate: at -360 and 0.02 seconds, one update turns -7.2 degrees.
 */
#include "meta/ads/crosspromo/UIRotateZHelper.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"

namespace VORN::CrossPromo {

void UIRotateZHelper::Update() {
    Vec3 angles = GetTransform().LocalEulerAngles();
    angles.z += _rotationDegreesPerSecond * Time::UnscaledDeltaTime();
    GetTransform().SetLocalEulerAngles(angles);
}
VORN_REFLECT(UIRotateZHelper, Component) {
    FIELDS(_rotationDegreesPerSecond);
}

} // namespace VORN::CrossPromo
