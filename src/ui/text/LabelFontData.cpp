/*
 * Turns an HTML colour string into a label's colour, leaving the label untouched when parsing
 * fails, and registers the font data's fields.
 */
#include "ui/text/LabelFontData.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

void RichTextExtensions::TrySetHtmlColor(TextLabel& label, std::string_view colorRGB) {
    if (const std::optional<Color> color = Color::TryParseHtml(colorRGB))
        label.SetColor(*color);
}

VORN_REFLECT(LabelFontData) {
    FIELDS(TextColor, FontMaterial);
}

} // namespace VORN::Tarnox
