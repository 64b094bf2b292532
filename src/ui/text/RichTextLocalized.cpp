/*
 * Replaces each written backslash and n with one line break before the label gets the text: the
 * four characters a\nb become three.
 */
#include "ui/text/RichTextLocalized.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

void RichTextLocalized::SetLocalizedText(std::string value) {
    for (size_t at = 0; (at = value.find(EscapedBreakLine, at)) != std::string::npos;)
        value.replace(at, EscapedBreakLine.size(), UnescapedBreakLine);
    SetTextDirectly(value);
}
VORN_REFLECT(RichTextLocalized, BaseLocalized) {}

} // namespace VORN::Tarnox
