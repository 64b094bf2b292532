#pragma once

#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN {
class CanvasGroup;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;
class UITimeIndicator;
class UIAnimation;

/// Where a template puts its arrow for one anchor.
struct TooltipArrowAnchorPosition {
    TooltipArrowAnchor Anchor = TooltipArrowAnchor::TopLeft;
    float PositionX = 0;
    float MultiplierY = 0; ///< 1 is the bubble's top edge, -1 its bottom.
    float Rotation = 0;    ///< Degrees.
};

/// A text in a bubble whose arrow points at the anchor.
class GenericTooltip : public SimpleTooltip<GenericTooltipData> {
public:
    static Shared<GenericTooltipData> CreateData(TooltipLocale locale, TooltipArrowAnchor anchor);

    TooltipLocation Location() const override { return TooltipData ? TooltipData->Location : TooltipLocation::Other; }
    void OnTooltipClicked() override;
    /// An anchor that the template does not list changes nothing.
    void SetAnchorPoint(TooltipArrowAnchor anchor);

protected:
    void OnInitialize(const Shared<GenericTooltipData>& data) override;

private:
    VORN_REFLECTED;
    Routine Appear(TooltipArrowAnchor anchor);

    Ref<RichTextLocalized> _localized;
    std::vector<TooltipArrowAnchorPosition> _arrowAnchorPositions;
    Ref<RectTransform> _arrowRoot;
    float _arrowSize = 0;
    Ref<RectTransform> _graphicsRoot;
    Ref<UIAnimation> _clickAnimation;
    Ref<RectTransform> _bubbleRoot;
    Ref<CanvasGroup> _canvasGroup;
    Ref<UIAnimation> _spawnAnimation; ///< Fades the group in.
};

/// With a countdown.
class GenericTimerTooltip final : public GenericTooltip {
public:
    static Shared<GenericTimerTooltipData> CreateData(TooltipLocale locale, bool showTimer, TimeSpan timeSpan,
                                                      TooltipArrowAnchor anchor);
    bool Accepts(const Shared<Tarnox::TooltipData>& data) const override;

private:
    VORN_REFLECTED;
    void OnInitialize(const Shared<GenericTooltipData>& data) override;

    Ref<UITimeIndicator> _timeIndicator;
};

/// With a second text.
class GenericDoubleTooltip final : public GenericTooltip {
public:
    static Shared<GenericDoubleTooltipData> CreateData(TooltipLocale locale, TooltipLocale subText,
                                                       TooltipArrowAnchor anchor);
    bool Accepts(const Shared<Tarnox::TooltipData>& data) const override;

private:
    VORN_REFLECTED;
    void OnInitialize(const Shared<GenericTooltipData>& data) override;

    Ref<RichTextLocalized> _subLocalized;
};

/// Has no text of its own, and tells its caller of a click.
class GenericCallbackTooltip final : public SimpleTooltip<GenericCallbackTooltipData> {
public:
    static Shared<GenericCallbackTooltipData> CreateData(Delegate<> clickCallback);
    void OnTooltipClicked() override { TooltipData->Callback(); }
};

} // namespace VORN::Tarnox
