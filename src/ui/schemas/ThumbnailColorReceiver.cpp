/*
 * Paints one thumbnail from a ThumbnailColorData: base, gradient, glow and label.
 */
#include "ui/schemas/ThumbnailColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/ThumbnailColorData.h"

namespace VORN::Tarnox {

void ThumbnailColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<ThumbnailColorData>();
    // Returns without a log when the cast gives null, so ThumbnailsColorReceiver can pass on
    // whatever it last got, even before it has any data.
    if (!colors)
        return;
    ApplyColor(_baseBackground, colors->BaseColor);
    ApplyGradients(_gradient, colors->GradientTop, colors->GradientBottom);
    ApplyColor(_glow, colors->Glow);
    ApplyFontStyle(_label, colors->TextFontData);
}
VORN_REFLECT(ThumbnailColorReceiver, UIElementColorReceiver) {
    FIELDS(_baseBackground, _gradient, _glow, _label);
}

} // namespace VORN::Tarnox
