/*
 * Declares a bubble tooltip that shows two texts and has its own data kind to carry the second.
 */
#pragma once

#include "meta/base/tooltips/GenericDoubleTooltipData.h"
#include "meta/base/tooltips/GenericTooltip.h"
#include "meta/base/tooltips/SimpleTooltip.h"
#include "meta/base/tooltips/TooltipTemplate.h"

namespace VORN::Tarnox {

class RichTextLocalized;

/// With a second text.
class GenericDoubleTooltip final : public GenericTooltip {
public:
    static Shared<GenericDoubleTooltipData> CreateData(TooltipLocale locale, TooltipLocale subText,
                                                       TooltipArrowAnchor anchor);
    // Plain GenericTooltipData is turned down, because OnInitialize reads a field that only the
    // derived kind has.
    bool Accepts(const Shared<Tarnox::TooltipData>& data) const override;

private:
    VORN_REFLECTED;
    void OnInitialize(const Shared<GenericTooltipData>& data) override;

    Ref<RichTextLocalized> _subLocalized;
};

} // namespace VORN::Tarnox
