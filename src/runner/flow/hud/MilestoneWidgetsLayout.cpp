/*
 * Gives each slot that is not hidden the next free place from _topPosition on, once at creation
 * and again whenever a slot raises OnVisibleStateChanged.
 */
#include "runner/flow/hud/MilestoneWidgetsLayout.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

// The layout.

void MilestoneWidgetsLayout::OnCreate() {
    for (const Ref<MilestoneWidgetController>& widget : _widgets)
        if (widget)
            widget->OnVisibleStateChanged.Add(this, &MilestoneWidgetsLayout::HandleVisibleStateChanged);
    // Hidden starts out false, so slots that have not yet updated count as shown in this first
    // pass.
    ReadjustPositions();
}

void MilestoneWidgetsLayout::ReadjustPositions() {
    int shown = 0;
    // The counter moves on for shown slots alone: if the first is hidden, the second gets
    // _topPosition itself.
    for (const Ref<MilestoneWidgetController>& widget : _widgets)
        if (widget && !widget->Hidden)
            widget->GetRectTransform().SetAnchoredPosition(_topPosition +
                                                           Vec2(0, _ySpacing * static_cast<float>(shown++)));
}

void MilestoneWidgetsLayout::FillValuesFromPositions() {
    if (_widgets.empty() || !_widgets[0])
        return;
    _topPosition = _widgets[0]->GetRectTransform().AnchoredPosition();
    if (_widgets.size() >= 2 && _widgets[1])
        _ySpacing = _widgets[1]->GetRectTransform().AnchoredPosition().y - _topPosition.y;
}

VORN_REFLECT(MilestoneWidgetsLayout, Component) {
    FIELDS(_widgets, _ySpacing, _topPosition);
    METHODS(FillValuesFromPositions);
}

} // namespace VORN::Tarnox
