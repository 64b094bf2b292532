/*
 * Shows a text bubble and places it so that its arrow meets the anchor. OnInitialize sets the text
 * and hides the group, then Appear waits for the end of the frame, places the parts and plays the
 * spawn animation.
 */
#include "meta/base/tooltips/GenericTooltip.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {
namespace {

/// From the arrow's tip towards the bubble.
Vec2 DirectionOf(TooltipArrowAnchor anchor) {
    using enum TooltipArrowAnchor;
    switch (anchor) {
    case TopLeft:
    case TopCenter:
    case TopRight: return {0, -1};
    case MiddleLeft: return {1, 0};
    case MiddleRight: return {-1, 0};
    case BottomLeft:
    case BottomCenter:
    case BottomRight: return {0, 1};
    }
    return {0, 0};
}
} // namespace

Shared<GenericTooltipData> GenericTooltip::CreateData(TooltipLocale locale, TooltipArrowAnchor anchor) {
    return NewData<GenericTooltipData>(std::move(locale), anchor);
}

void GenericTooltip::OnInitialize(const Shared<GenericTooltipData>& data) {
    _localized->SetText(data->LocalizedText);
    _canvasGroup->Alpha = 0;
    StartRoutine(Appear(data->Anchor));
}

Routine GenericTooltip::Appear(TooltipArrowAnchor anchor) {
    co_await EndOfFrame{};
    // An anchor without a listed position leaves the layout as it was, and the tooltip still
    // appears.
    SetAnchorPoint(anchor);
    _spawnAnimation->Play();
}

void GenericTooltip::OnTooltipClicked() {
    _clickAnimation->Play();
}

void GenericTooltip::SetAnchorPoint(TooltipArrowAnchor anchor) {
    const auto place = std::ranges::find(_arrowAnchorPositions, anchor, &TooltipArrowAnchorPosition::Anchor);
    if (place == _arrowAnchorPositions.end())
        return;
    // The height read below has to reflect the text just set, so the layout is rebuilt first.
    Layout::ForceRebuild(*_bubbleRoot);
    const Vec2 arrow{place->PositionX, place->MultiplierY * _bubbleRoot->Size().y / 2};
    _arrowRoot->SetAnchoredPosition(arrow);
    _arrowRoot->SetLocalEulerAngles({0, 0, place->Rotation});
    // For BottomLeft with PositionX 40, MultiplierY -1, height 100 and arrow size 10, the arrow
    // goes to (40, -50) and the graphics to (0, 10) - (40, -50) = (-40, 60).
    _graphicsRoot->SetAnchoredPosition(DirectionOf(anchor) * _arrowSize - arrow);
}
VORN_REFLECT(GenericTooltip, SimpleTooltip<GenericTooltipData>) {
    FIELDS(_localized, _arrowAnchorPositions, _arrowRoot, _arrowSize, _graphicsRoot, _clickAnimation, _bubbleRoot,
           _canvasGroup, _spawnAnimation);
}

} // namespace VORN::Tarnox
