/*
 * Extends the bubble tooltip with a second text. CreateData fills the shared part through NewData
 * and then adds the second text, which OnInitialize puts on its own label.
 */
#include "meta/base/tooltips/GenericDoubleTooltip.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "meta/base/tooltips/GenericDoubleTooltipData.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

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
    // The cast result is used unchecked, so the data must be of the kind Accepts tests for. The
    // base has only scheduled its placement, so this text is set before the bubble is measured.
    _subLocalized->SetText(data.As<GenericDoubleTooltipData>()->SubLocalizedText);
}
VORN_REFLECT(GenericDoubleTooltip, GenericTooltip) {
    FIELD(_subLocalized);
}

} // namespace VORN::Tarnox
