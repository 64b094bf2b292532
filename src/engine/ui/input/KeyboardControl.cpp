/*
 * Keeps a list of the enabled areas that hold the screen and a running count of skip areas shown,
 * both updated as controls are enabled or disabled. Separately, each late update puts the ring
 * over the focused control, or hides it when there is none.
 */
#include "engine/ui/input/KeyboardControl.h"

#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/EventSystem.h"

#include <algorithm>
#include <vector>

namespace VORN {
namespace {

std::vector<KeyboardControl*> holders;
uint64_t skipsShown = 0;

} // namespace

// The span views the live list, so enabling or disabling a holding control can invalidate it.
std::span<KeyboardControl* const> KeyboardControl::Holders() {
    return holders;
}

uint64_t KeyboardControl::SkipsShown() {
    return skipsShown;
}

void KeyboardControl::OnEnable() {
    if (Holds)
        holders.push_back(this);
    if (Skip)
        ++skipsShown;
}

void KeyboardControl::OnDisable() {
    std::erase(holders, this);
}

void FocusRing::LateUpdate() {
    if (!_ring)
        return;
    const std::optional<Rect> focused = EventSystem::FocusedRect();
    const Ref<Canvas> canvas = Canvas::Of(GetTransform());
    _ring->Owner().SetActive(focused && canvas);
    if (!focused || !canvas)
        return;
    auto* rect = dynamic_cast<RectTransform*>(&_ring->GetTransform());
    if (!rect)
        return;
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetAnchoredPosition(canvas->ScreenToCanvas(focused->Center()));
    // Pixels become canvas units here: 200 by 100 pixels at scale 2 with a margin of 12 gives 124
    // by 74.
    rect->SetSizeDelta(focused->Size() / canvas->ScaleFactor() + Vec2(2 * _margin));
}

VORN_REFLECT(KeyboardControl, Component) {
    FIELDS(Primary, AnyKey, Skip, Main, Spends, Holds, Forfeits, Order);
}
VORN_REFLECT(FocusRing, Component) {
    FIELDS(_ring, _margin);
}

} // namespace VORN
