/*
 * Places a tip on the moving edge of an image's fill by setting its local position from the fill
 * amount. `OnCreate` checks the setup once and disables the component if something is wrong;
 * `LateUpdate` relies on that and uses both references without testing them.
 */
#include "ui/widgets/FillFollower.h"

#include "core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/FilledSlicedImage.h"

namespace VORN::Tarnox {
namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}
} // namespace

void FillFollower::OnCreate() {
    if (const std::string problem = FindProblem(); !problem.empty()) {
        UILog().Error(problem + "\nFillFollower script will be disabled.");
        SetEnabled(false);
    } else if (_fillTip->ChildCount() == 0) {
        // Only a hint: the component keeps running with a childless tip.
        UILog().Warning("The fillTip has no child objects. Use an empty fillTip as the root of the effects, rather "
                        "than the effect itself.");
    }
}

// Returns the first problem found. Both references are tested before the later checks use them, so
// keep that order.
std::string FillFollower::FindProblem() const {
    if (!_fillImage)
        return "No reference found to fillImage. A reference to a fillImage must be provided in order to follow it's "
               "fill.";
    if (!_fillTip)
        return "No reference found to fillTip. A reference to an object must be provided in order for it to follow the "
               "fill of the fillImage.";
    // The tip is moved in local space, so its position is relative to the image only if the image
    // is its direct parent.
    if (_fillTip->Parent() != &_fillImage->GetTransform())
        return Format("The fillTip object '{0}' must be parented under the fillImage object '{1}'.", _fillTip->Name(),
                      _fillImage->Name());
    // A `FilledSlicedImage` passes whatever its image type is.
    if (_fillImage->GetImageType() != ImageType::Filled && !dynamic_cast<FilledSlicedImage*>(_fillImage.Get()))
        return Format("The Image Type '{0}' is not supported. Image Type must be 'Filled'.",
                      _fillImage->GetImageType());
    if (_fillImage->GetFillMethod() == FillMethod::Radial)
        return Format("The fillMethod '{0}' on the referenced fillImage is not currently supported. Only Vertical and "
                      "Horizontal fills is supported at the moment.",
                      _fillImage->GetFillMethod());
    return {};
}

void FillFollower::LateUpdate() {
    Vec3 position;
    // The fill method may have changed since the check in `OnCreate`.
    if (_fillImage->GetFillMethod() == FillMethod::Radial) {
        UILog().Error("The FillImage referenced in FillFollower has it's Image Fill Method set to something different "
                      "than Horizonal or Vertical. Only Horizontal and Vertical is supported.");
    } else {
        const int axis = _fillImage->GetFillMethod() == FillMethod::Horizontal ? 0 : 1;
        // Measured from the centre: a width of 200 gives 200 * 0.25 = 50 at a fill of 0.75, and
        // -50 at 0.25. A fill that starts at the other end flips the sign.
        const float fromStart = _fillImage->GetRectTransform().Size()[axis] * (_fillImage->FillAmount() - 0.5f);
        position[axis] = _fillImage->FillOrigin() == 0 ? fromStart : -fromStart;
    }
    _fillTip->SetLocalPosition(position);
}
VORN_REFLECT(FillFollower, Component) {
    FIELDS(_fillImage, _fillTip);
}

} // namespace VORN::Tarnox
