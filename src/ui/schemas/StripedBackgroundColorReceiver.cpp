/*
 * Paints a striped background from one StripedBackgroundColorData. Each field goes to its own
 * graphic, except that the two gradient colours go together to one effect and the stripe colour
 * goes to two places. A successful call applies the whole set, so fields left at their defaults
 * also take effect.
 */
#include "ui/schemas/StripedBackgroundColorReceiver.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/StripedBackgroundColorData.h"

namespace VORN::Tarnox {
namespace {

void Warn(std::string_view message) {
    AppLegacyLoggers::Instance().UI.Warning(message);
}
} // namespace

void StripedBackgroundColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<StripedBackgroundColorData>();
    // A failed cast is logged, and the return comes before the first paint, so bad data does not
    // leave the background half changed.
    if (!colors)
        return Warn(" [StripedBackgroundColorData] Attempt to apply color data that is NULL");
    ApplyColor(_outline, colors->Outline);
    ApplyColor(_shadowBottom, colors->ShadowBottom);
    ApplyColor(_shadowLeft, colors->ShadowLeft);
    ApplyColor(_shadowRight, colors->ShadowRight);
    ApplyColor(_highlightTop, colors->HighlightTop);
    ApplyColor(_backgroundShadow, colors->backgroundShadow);
    ApplyGradients(_gradient, colors->GradientTop, colors->GradientBottom);
    ApplyColor(_glow, colors->Glow);
    ApplyColors(_stripes, colors->Stripes);
    // Stripes may be drawn by plain graphics, by this effect or by both; the effect is optional,
    // so it is tested first.
    if (_stripesEffect)
        _stripesEffect->SetColor(colors->Stripes);
}
VORN_REFLECT(StripedBackgroundColorReceiver, UIElementColorReceiver) {
    FIELDS(_outline, _shadowBottom, _shadowLeft, _shadowRight, _highlightTop, _backgroundShadow, _gradient, _glow,
           _stripes, _stripesEffect);
}

} // namespace VORN::Tarnox
