/*
 * Queues the rectangles whose layout went stale and resizes them and what lies below in rounds. A
 * change climbs through the active groups above it to the topmost one, and that root is queued. A
 * rebuild sizes the root by its own fitter, then lets the groups arrange downwards, asking each
 * rectangle's wishes through `SizesOf`. The aspect ratio fitter stays out of the queue and resizes
 * its rectangle at once.
 */
#include "engine/ui/layout/Layout.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace VORN {
namespace {

/// Layouts that keep resizing each other go on in the next frame rather than hang this one.
constexpr int MostRounds = 16;

std::vector<Ref<RectTransform>> pending;
const RectTransform* rebuilding = nullptr;

template <class T>
T* Active(const Transform& transform) {
    T* component = transform.Owner().GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Disabled elements don't count, and of equal priorities the first in component order wins.
const LayoutElement* ElementOf(const Transform& transform) {
    const LayoutElement* best = nullptr;
    for (const auto& component : transform.Owner().Components()) {
        const auto* element = dynamic_cast<const LayoutElement*>(component.get());
        if (element && element->Enabled() && (!best || element->LayoutPriority() > best->LayoutPriority()))
            best = element;
    }
    return best;
}

// Works from the top down, since a group can only share out the size its parent has already given
// it. It goes no deeper than a child without an active group.
void ArrangeBelow(RectTransform& rect, int axis) {
    LayoutGroup* group = Active<LayoutGroup>(rect);
    if (!group)
        return;
    group->Arrange(axis);
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (Transform& child = rect.GetChild(i); Layout::TakesPart(child))
            ArrangeBelow(*child.AsRect(), axis);
    }
}

void Rebuild(RectTransform& root) {
    // The whole tree gets its widths before any height, so content whose height depends on its
    // width is measured at the final one.
    for (const int axis : {0, 1}) {
        // Only the root is sized by its fitter here; a fitter further down has its say when the
        // group above asks `SizesOf`.
        if (const auto* fitter = Active<ContentSizeFitter>(root); fitter && fitter->Fits(axis))
            root.SetSizeOnAxis(axis, Layout::SizesOf(root, axis).Preferred);
        ArrangeBelow(root, axis);
    }
}

} // namespace

bool Layout::TakesPart(Transform& child) {
    if (!child.AsRect() || !child.Owner().ActiveInHierarchy())
        return false;
    const LayoutElement* element = ElementOf(child);
    return !element || !element->IgnoreLayout();
}

void Layout::MarkDirty(Transform& rect) {
    RectTransform* root = rect.AsRect();
    if (!root)
        return;
    while (root->Parent() && root->Parent()->AsRect() && Active<LayoutGroup>(*root->Parent()) && TakesPart(*root))
        root = root->Parent()->AsRect();

    // Arranging changes rectangles and so leads back here; without the first test a root would
    // queue itself again in every round.
    if (root == rebuilding || (!Active<LayoutGroup>(*root) && !Active<ContentSizeFitter>(*root)))
        return;
    if (std::ranges::none_of(pending, [&](const Ref<RectTransform>& queued) { return queued.Get() == root; }))
        pending.push_back(root);
}

// Called from within a rebuild, it only queues the rectangle, and sizes read right after may still
// be old.
void Layout::ForceRebuild(Transform& rect) {
    MarkDirty(rect);
    RebuildPending();
}

void Layout::RebuildPending() {
    static std::vector<Ref<RectTransform>> round;
    // A nested call must not touch `round`, which the outer call is still walking.
    if (rebuilding)
        return;
    for (int i = 0; i < MostRounds && !pending.empty(); ++i) {
        round.clear();
        // Roots marked during this round land in the emptied queue and wait for the next one. What
        // is left after the last round stays queued for the next call.
        std::swap(round, pending);
        for (RectTransform* root : round) {
            rebuilding = root;
            if (root)
                Guarded([&] { Rebuild(*root); });
        }
        rebuilding = nullptr;
    }
}

LayoutSizes Layout::SizesOf(RectTransform& rect, int axis) {
    const LayoutElement* element = ElementOf(rect);
    const LayoutSizes asked = element ? element->Sizes(axis) : LayoutSizes{-1, -1, -1};

    LayoutSizes sizes;
    if (const auto* fitter = Active<ContentSizeFitter>(rect); fitter && fitter->Fits(axis))
        sizes = fitter->Sizes(axis);
    else if (asked.Preferred < 0 && asked.Flexible <= 0) // Else its present size is only what a group last gave it.
        sizes.Min = sizes.Preferred = rect.Size()[axis];

    // A preferred size also caps the minimum, but an explicit minimum has the last word. With 80
    // and 200 from the fitter, a preferred 50 gives 50 and 50; a minimum of 60 on top of it then
    // raises both to 60.
    if (asked.Preferred >= 0)
        sizes = {std::min(sizes.Min, asked.Preferred), asked.Preferred};
    if (asked.Min >= 0)
        sizes.Min = asked.Min;
    return {sizes.Min, std::max(sizes.Min, sizes.Preferred), std::max(asked.Flexible, 0.0f)};
}

void LayoutComponent::MarkDirty() const {
    Layout::MarkDirty(GetTransform());
}

void LayoutElement::MarkDirty() const {
    LayoutComponent::MarkDirty();
    // One that has just begun to ignore layout no longer leads to its group.
    if (Transform* parent = GetTransform().Parent(); parent && _ignoreLayout)
        Layout::MarkDirty(*parent);
}

LayoutSizes ContentSizeFitter::Sizes(int axis) const {
    // A group goes before the image behind it.
    ILayoutContent* content = Active<LayoutGroup>(GetTransform());
    if (!content)
        content = GetComponent<ILayoutContent>();
    const LayoutSizes sizes = content ? content->ContentSizes(axis) : LayoutSizes{};
    const float limit = _max[axis] > 0 ? _max[axis] : INFINITY;
    return {std::min(sizes.Min, limit), std::min(sizes.Preferred, limit)};
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    _ratio = ratio;
    Apply();
}

void AspectRatioFitter::SetMode(AspectMode mode) {
    _mode = mode;
    Apply();
}

void AspectRatioFitter::Apply() {
    // Resizing below reports a changed rectangle, which calls this again; `_applying` ends that
    // loop. The negated test also turns away a NaN ratio.
    if (_applying || !IsActiveAndEnabled() || !(_ratio > 0) || !std::isfinite(_ratio))
        return;

    RectTransform& rect = GetRectTransform();
    const RectTransform* parent = rect.Parent() ? rect.Parent()->AsRect() : nullptr;
    _applying = true;
    if (_mode == AspectMode::WidthControlsHeight) {
        rect.SetSizeOnAxis(1, rect.Size().x / _ratio);
    } else if (_mode == AspectMode::HeightControlsWidth) {
        rect.SetSizeOnAxis(0, rect.Size().y * _ratio);
    } else if (parent) {
        const Vec2 room = parent->Size();
        // In a room of 200 by 100 with ratio 1, full height would need a width of 100, which fits.
        // So `FitInParent` takes the full height, 100 by 100, and `EnvelopeParent` the full width,
        // 200 by 200.
        const bool fullWidth = (room.y * _ratio > room.x) == (_mode == AspectMode::FitInParent);
        // Stretched anchors are also how it hears that the parent was resized.
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetAnchoredPosition({});
        rect.SetSize(fullWidth ? Vec2(room.x, room.x / _ratio) : Vec2(room.y * _ratio, room.y));
    }
    _applying = false;
}

VORN_ENUM(AspectMode, FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth);

VORN_REFLECT(LayoutComponent, Component) {
    type.Abstract();
}

VORN_REFLECT(LayoutElement, LayoutComponent) {
    FIELDS(_ignoreLayout, _minWidth, _minHeight, _width, _height, _flexWidth, _flexHeight, _priority);
}

VORN_REFLECT(ContentSizeFitter, LayoutComponent) {
    FIELDS(_width, _height, _max);
}

VORN_REFLECT(AspectRatioFitter, Component) {
    FIELDS(_mode, _ratio);
}

} // namespace VORN
