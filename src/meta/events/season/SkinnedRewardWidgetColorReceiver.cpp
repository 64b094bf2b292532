#include "meta/events/season/SkinnedRewardWidgetColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

void SkinnedRewardWidgetColorReceiver::ApplyStateColorData(std::span<const Shared<StateColorData>> data,
                                                           SkinState currentState) {
    Shared<SkinRewardColorData> chosen;
    for (const auto& entry : data) {
        const auto skin = entry.As<SkinRewardColorData>();
        if (!skin)
            continue;
        if (skin->State == currentState) {
            chosen = skin;
            break;
        }
        if (skin->UseAsDefault && !chosen)
            chosen = skin;
    }
    if (!chosen)
        return;
    if (const auto& colors = chosen->BackgroundLabelColorData) {
        ApplyColor(_background, colors->BackgroundColor);
        ApplyFontStyle(_label, colors->TextColor);
    } else if (_label) {
        ApplyFontStyle(_label, chosen->TextColorData);
    }
    ApplyColor(_overlay, chosen->OverlayColor);
}

VORN_REFLECT(SkinnedRewardWidgetColorReceiver, UIElementColorReceiver) {
    FIELDS(_background, _label, _overlay);
}

} // namespace VORN::Tarnox
