#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN {
class FontMaterial;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// A label's look in a colour schema.
struct LabelFontData {
    Color TextColor;
    Shared<VORN::FontMaterial> FontMaterial; ///< Unset leaves the label's own.
};

namespace RichTextExtensions {
/// Does nothing unless the text is an HTML colour.
void TrySetHtmlColor(TextLabel& label, std::string_view colorRGB);
} // namespace RichTextExtensions

} // namespace VORN::Tarnox
