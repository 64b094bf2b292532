#pragma once

#include "meta/base/tooltips/GenericTooltipData.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN {

class CanvasGroup;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;
class UIAnimation;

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

    /// A tooltip's data of kind `Data` with its text and anchor.
    template <class Data>
    static Shared<Data> NewData(TooltipLocale locale, TooltipArrowAnchor anchor) {
        const auto data = New<Data>();
        data->LocalizedText = std::move(locale);
        data->Anchor = anchor;
        return data;
    }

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

} // namespace VORN::Tarnox
