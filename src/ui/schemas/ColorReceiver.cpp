/*
 * Parses the HTML colour at ColorIndex once, then gives it to each graphic and to the repeat
 * effect found from that graphic.
 */
#include "ui/schemas/ColorReceiver.h"

#include "ui/UIHelper.h"
#include "ui/images/SquareRepeatImageEffect.h"

namespace VORN::Tarnox {

void ColorReceiver::ApplyColor(std::span<const std::string> colors) const {
    // The range is tested before the list is read: with three colours, index 3 or -1 changes
    // nothing, and neither does an empty entry.
    if (ColorIndex < 0 || ColorIndex >= std::ssize(colors) || colors[ColorIndex].empty())
        return;
    const Color color = ColorHelper::ParseHTMLColor(colors[ColorIndex]);
    for (const Ref<Graphic>& graphic : Graphics) {
        graphic->SetColor(color);
        if (const auto effect = graphic->GetComponentInParent<SquareRepeatImageEffect>())
            effect->SetColor(color);
    }
}
VORN_REFLECT(ColorReceiver) {
    FIELDS(ColorIndex, Graphics);
}

} // namespace VORN::Tarnox
