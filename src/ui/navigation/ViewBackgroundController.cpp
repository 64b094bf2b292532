/*
 * Swaps the background behind the top view: `PrepareBackgroundForView` picks the new one and
 * retires the old, then `UpdateBackgroundDepth` shows it.
 */
#include "ui/navigation/ViewBackgroundController.h"

#include "core/Reflect.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

bool ViewBackgroundController::PrepareBackgroundForView(const ViewConfig& view) {
    const Ref<BaseViewBackground> previous = DisplayedBackground;
    const bool wasCustom = previous && previous != _popupBackground;
    // A view with the same template as the displayed custom background keeps that instance instead
    // of making another.
    if (!view.CustomBackground)
        DisplayedBackground = view.Occlusion == ViewOcclusion::Popup ? _popupBackground : nullptr;
    else if (view.CustomBackground != _customTemplate || !wasCustom)
        DisplayedBackground = Instantiate(view.CustomBackground, _backgroundRoot);
    _customTemplate = view.CustomBackground;

    // Only instances made from a template are destroyed; the shared popup background is just
    // hidden, ready for reuse.
    if (previous && previous != DisplayedBackground) {
        previous->Hide();
        if (wasCustom)
            Destroy(&previous->Owner());
    }
    return DisplayedBackground != nullptr;
}

int ViewBackgroundController::UpdateBackgroundDepth(int depth) {
    if (!DisplayedBackground)
        return 0;
    DisplayedBackground->ShowAtDepth(depth);
    return DisplayedBackground->CameraCount();
}

VORN_REFLECT(ViewBackgroundController, Component) {
    FIELDS(_popupBackground, _backgroundRoot);
}

} // namespace VORN::Tarnox
