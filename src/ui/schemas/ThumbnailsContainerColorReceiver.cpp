/*
 * Colours a thumbnail container's base and its labels, with data and labels arriving in either
 * order: each setter stores its half and retries the paint.
 */
#include "ui/schemas/ThumbnailsContainerColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/ThumbnailColorData.h"

namespace VORN::Tarnox {

void ThumbnailsContainerColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    // Cast before it is kept, so data that does not cast replaces the kept colours with null and
    // repaints nothing.
    _latest = data.As<ThumbnailColorData>();
    ApplyLatestColorData();
}

void ThumbnailsContainerColorReceiver::SetTextReceivers(std::vector<Ref<TextLabel>> labels) {
    _labels = std::move(labels);
    ApplyLatestColorData();
}

void ThumbnailsContainerColorReceiver::ApplyLatestColorData() {
    // With no labels the base is not painted either: data that comes first waits, and setting
    // three labels then paints the base once and each label.
    if (!_latest || _labels.empty())
        return;
    ApplyColor(_baseBackground, _latest->BaseColor);
    for (const Ref<TextLabel>& label : _labels)
        ApplyFontStyle(label, _latest->TextFontData);
}
VORN_REFLECT(ThumbnailsContainerColorReceiver, UIElementColorReceiver) {
    FIELDS(_baseBackground, _labels);
}

} // namespace VORN::Tarnox
