/*
 * Sets a rectangle's anchors from the provider's static area and screen size, once on creation and
 * again at each change event.
 */
#include "ui/SafeAreaAnchoring.h"

#include "core/Reflect.h"
#include "ui/SafeAreaProvider.h"

namespace VORN::Tarnox {

void SafeAreaAnchoring::OnCreate() {
    SafeAreaProvider::OnSafeAreaChanged.Add(this, &SafeAreaAnchoring::UpdateAnchoring);
    UpdateAnchoring();
}

void SafeAreaAnchoring::UpdateAnchoring() {
    const Vec2 screen = SafeAreaProvider::CurrentScreen;
    if (screen == Vec2(0))
        return; // No provider yet; its first refresh comes here.
    // An axis set to None keeps these values and spans the whole parent.
    Vec2 min{0}, max{1};
    for (const auto& [axis, anchoring] : {std::pair(0, horizontalAnchoring), std::pair(1, verticalAnchoring)}) {
        if (anchoring == SafeAreaAnchoringType::None)
            continue;
        min[axis] = SafeAreaProvider::CurrentSafeArea.Min()[axis] / screen[axis];
        max[axis] = SafeAreaProvider::CurrentSafeArea.Max()[axis] / screen[axis];
        if (anchoring == SafeAreaAnchoringType::AnchorMirrored) {
            // The minimum must be settled first, as the maximum is derived from it. Insets of 0.04
            // and 0.1 give a minimum of 0.1, then a maximum of 0.9.
            min[axis] = std::max(min[axis], 1 - max[axis]);
            max[axis] = 1 - min[axis];
        }
    }
    GetRectTransform().SetAnchors(min, max);
}

VORN_ENUM(SafeAreaAnchoringType, None, Anchor, AnchorMirrored);

VORN_REFLECT(SafeAreaAnchoring, Component) {
    FIELDS(verticalAnchoring, horizontalAnchoring);
}

} // namespace VORN::Tarnox
