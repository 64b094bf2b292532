/*
 * Spreads one skin colour record over a reward widget's background, label, body text and overlay.
 * The record comes either directly or as the entry picked for the current state, and both ways end
 * in Apply, which remembers it as the applied one and paints the parts that are set.
 */
#include "meta/events/season/SkinnedRewardWidgetColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/schemas/BackgroundLabelColorData.h"
#include "ui/schemas/BackgroundLabelColorReceiver.h"
#include "ui/schemas/ColorData.h"
#include "ui/schemas/SkinRewardColorData.h"
#include "ui/schemas/StateColorData.h"
#include "ui/schemas/StripedBackgroundColorReceiver.h"

#include <algorithm>

namespace VORN::Tarnox {

void SkinnedRewardWidgetColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto skin = data.As<SkinRewardColorData>();
    // The cast gives null for null data and for a record of another type alike, so both end in the
    // warning. What was painted before stays on screen; only the memory of it is dropped.
    if (!skin) {
        _applied = nullptr;
        AppLegacyLoggers::Instance().UI.Warning(" [SkinRewardColorData] Attempt to apply color data that is NULL");
        return;
    }
    Apply(skin, false);
}

void SkinnedRewardWidgetColorReceiver::ApplyStateColorData(std::span<const Shared<StateColorData>> data,
                                                           SkinState currentState) {
    // A state that the schema leaves out keeps the look applied last.
    const auto entry =
        std::ranges::find_if(data, [&](const auto& each) { return each && each->State == currentState; });
    // Null entries are skipped by the search, and the first match wins if a state is listed twice.
    if (entry == data.end())
        return;
    // A matching entry of another type changes nothing and, unlike in ApplyColorData, gives no
    // warning.
    if (const auto skin = entry->As<SkinRewardColorData>())
        Apply(skin, true);
}

// `throughReceivers` picks how the two sub-receivers get their data: by ApplyReceiverData for a
// state's entry, by their own ApplyColorData for a direct record. Text and overlay are painted the
// same way in both cases. `data` must not be null; both callers check it.
void SkinnedRewardWidgetColorReceiver::Apply(const Shared<SkinRewardColorData>& data, bool throughReceivers) {
    _applied = data;
    // A part that the entry leaves out keeps its colours: the sub-receivers would only warn of nothing.
    if (_defaultBackgroundReceiver && data->BackgroundColorData) {
        if (throughReceivers)
            ApplyReceiverData(_defaultBackgroundReceiver.Get(), data->BackgroundColorData);
        else
            _defaultBackgroundReceiver->ApplyColorData(data->BackgroundColorData);
    }
    if (_labelDisplayReceiver && data->BackgroundLabelColorData) {
        if (throughReceivers)
            ApplyReceiverData(_labelDisplayReceiver.Get(), data->BackgroundLabelColorData);
        else
            _labelDisplayReceiver->ApplyColorData(data->BackgroundLabelColorData);
    }
    if (_bodyText)
        ApplyFontStyle(_bodyText.Get(), data->TextColorData);
    ApplyColor(_overlay.Get(), data->OverlayColor);
}

VORN_REFLECT(SkinnedRewardWidgetColorReceiver, UIElementColorReceiver) {
    FIELDS(_defaultBackgroundReceiver, _labelDisplayReceiver, _bodyText, _overlay);
}

} // namespace VORN::Tarnox
