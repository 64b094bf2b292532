/*
 * Draws a tier by lighting the gears up to it and turning the needle to the last of them, again
 * whenever the tier changes or the object is shown after being hidden.
 */
#include "runner/flow/hud/Speedometer.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"

namespace VORN::Tarnox {

void Speedometer::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible)
        return;
    Owner().SetActive(visible);
    if (visible)
        Redraw(_tier < 1);
}

void Speedometer::SetTier(int tier) {
    if (std::exchange(_tier, tier) != tier)
        Redraw(false);
}

void Speedometer::Redraw(bool discrete) {
    if (_tier > std::ssize(_gears))
        return;
    const bool engaged = _tier >= 1;
    _baseImage->SetColor(engaged ? _baseActive : _basePrepared);
    _indicator->Owner().SetActive(engaged);
    // Tier 2 of 4 activates gears 0 and 1, enables 2 and 3, and takes the needle's angles from
    // gear 1; below tier 1 each gear is prepared and the needle is off.
    for (int index = 0; const Ref<SpeedometerGear>& gear : _gears) {
        if (!engaged)
            gear->Prepare();
        else if (index++ < _tier)
            gear->Activate(discrete);
        else
            gear->Enable();
    }
    if (!engaged)
        return;
    _indicatorTween.Kill();
    const Vec3 angles = _gears[_tier - 1]->GetTransform().LocalEulerAngles();
    _indicatorTween = Tween::LocalRotate(*_indicator, angles, _indicatorRotationTime).SetUnscaled();
}

VORN_REFLECT(Speedometer, Component) {
    FIELDS(_indicator, _gears, _indicatorRotationTime, _baseImage, _basePrepared, _baseActive);
}

} // namespace VORN::Tarnox
