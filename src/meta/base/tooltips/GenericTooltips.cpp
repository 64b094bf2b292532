/*
 * Implements the bubble tooltip, its timer and two-text variants, and the callback tooltip. Each
 * CreateData packs what a caller wants shown, and OnInitialize later applies it. The variants call
 * the base OnInitialize first, which sets the text and starts the delayed appearance, and then
 * fill in their own widget. Accepts in each variant tests for the data kind that its OnInitialize
 * casts to.
 */
#include "meta/base/tooltips/GenericTooltips.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {
namespace {

template <class Data>
Shared<Data> NewData(TooltipLocale locale, TooltipArrowAnchor anchor) {
    const auto data = New<Data>();
    data->LocalizedText = std::move(locale);
    data->Anchor = anchor;
    return data;
}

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
    // An anchor not named above gives no direction, so the arrow's size then adds no offset.
    return {0, 0};
}

} // namespace

Shared<GenericTooltipData> GenericTooltip::CreateData(TooltipLocale locale, TooltipArrowAnchor anchor) {
    return NewData<GenericTooltipData>(std::move(locale), anchor);
}

void GenericTooltip::OnInitialize(const Shared<GenericTooltipData>& data) {
    _localized->SetText(data->LocalizedText);
    // Keeps the bubble invisible until Appear has placed it; otherwise it could be seen for a
    // moment in the wrong spot.
    _canvasGroup->Alpha = 0;
    StartRoutine(Appear(data->Anchor));
}

Routine GenericTooltip::Appear(TooltipArrowAnchor anchor) {
    // The wait also lets a variant finish its own OnInitialize, so its second text or timer is set
    // before the bubble is measured.
    co_await EndOfFrame{};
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
    Layout::ForceRebuild(*_bubbleRoot);
    // MultiplierY counts in half heights from the middle: 1 is the top edge, 0 the middle and -1
    // the bottom edge.
    const Vec2 arrow{place->PositionX, place->MultiplierY * _bubbleRoot->Size().y / 2};
    _arrowRoot->SetAnchoredPosition(arrow);
    _arrowRoot->SetLocalEulerAngles({0, 0, place->Rotation});
    // The two positions add up to the direction times the arrow size, whatever the bubble's
    // height. For TopCenter with PositionX 0, MultiplierY 1, height 80 and size 12, the arrow is
    // at (0, 40) and the graphics at (0, -52).
    _graphicsRoot->SetAnchoredPosition(DirectionOf(anchor) * _arrowSize - arrow);
}

Shared<GenericTimerTooltipData> GenericTimerTooltip::CreateData(TooltipLocale locale, bool showTimer, TimeSpan timeSpan,
                                                                TooltipArrowAnchor anchor) {
    const auto data = NewData<GenericTimerTooltipData>(std::move(locale), anchor);
    data->ShowTimer = showTimer;
    data->TimeSpan = timeSpan;
    return data;
}

bool GenericTimerTooltip::Accepts(const Shared<Tarnox::TooltipData>& data) const {
    return data.As<GenericTimerTooltipData>() != nullptr;
}

void GenericTimerTooltip::OnInitialize(const Shared<GenericTooltipData>& data) {
    GenericTooltip::OnInitialize(data);
    const auto timer = data.As<GenericTimerTooltipData>();
    // With ShowTimer off, the time span in the data is ignored and the indicator's object is
    // switched off.
    if (timer->ShowTimer)
        _timeIndicator->SetTimeSpan(timer->TimeSpan);
    _timeIndicator->Owner().SetActive(timer->ShowTimer);
}

Shared<GenericDoubleTooltipData> GenericDoubleTooltip::CreateData(TooltipLocale locale, TooltipLocale subText,
                                                                  TooltipArrowAnchor anchor) {
    const auto data = NewData<GenericDoubleTooltipData>(std::move(locale), anchor);
    data->SubLocalizedText = std::move(subText);
    return data;
}

bool GenericDoubleTooltip::Accepts(const Shared<Tarnox::TooltipData>& data) const {
    return data.As<GenericDoubleTooltipData>() != nullptr;
}

void GenericDoubleTooltip::OnInitialize(const Shared<GenericTooltipData>& data) {
    GenericTooltip::OnInitialize(data);
    _subLocalized->SetText(data.As<GenericDoubleTooltipData>()->SubLocalizedText);
}

Shared<GenericCallbackTooltipData> GenericCallbackTooltip::CreateData(Delegate<> clickCallback) {
    const auto data = New<GenericCallbackTooltipData>();
    // Moved into the data, which keeps the delegate until a click invokes it.
    data->Callback = std::move(clickCallback);
    return data;
}

VORN_REFLECT(TooltipArrowAnchorPosition) {
    FIELDS(Anchor, PositionX, MultiplierY, Rotation);
}
// The variants below name this class as their base and list only the field they add.
VORN_REFLECT(GenericTooltip, SimpleTooltip<GenericTooltipData>) {
    FIELDS(_localized, _arrowAnchorPositions, _arrowRoot, _arrowSize, _graphicsRoot, _clickAnimation, _bubbleRoot,
           _canvasGroup, _spawnAnimation);
}
VORN_REFLECT(GenericTimerTooltip, GenericTooltip) {
    FIELD(_timeIndicator);
}
VORN_REFLECT(GenericDoubleTooltip, GenericTooltip) {
    FIELD(_subLocalized);
}
VORN_REFLECT(GenericCallbackTooltip, SimpleTooltip<GenericCallbackTooltipData>) {}

} // namespace VORN::Tarnox
