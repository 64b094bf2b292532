#pragma once

#include "core/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VORN {

/// What the tags around a character ask for.
struct CharacterStyle {
    std::optional<Color> Tint; ///< Replaces the label's colour; the label's alpha still applies.
    float SizeFactor = 1;      ///< Of the label's font size.
    int Link = -1;             ///< Index into `StyledText::Links`.
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    bool NoBreak = false;
};

/// A text split into characters and their styles. Parsing again reuses the storage.
///
/// Tags: `<color=#RRGGBBAA>` (any HTML colour), `<size=60>`, `<size=80%>`, `<link=id>`, `<b>`, `<i>`, `<u>`, `<s>`,
/// `<nobr>`, `<noparse>`, each with its closing tag, and `<br>`. Anything else in angle brackets is shown as it
/// stands, a closing tag with nothing to close is dropped, and broken UTF-8 reads as U+FFFD.
class StyledText {
public:
    /// `fontSize` is what an absolute `<size>` is relative to. Without `tags` the text is taken literally.
    void Parse(std::string_view utf8, bool tags, float fontSize);

    std::vector<char32_t> Characters;
    std::vector<CharacterStyle> Styles; ///< One for each character.
    std::vector<std::string> Links;     ///< The ids of the links, in order of appearance.

private:
    /// False if this is no tag that we know.
    bool ApplyTag(std::string_view tag, float fontSize);
    bool Open(std::string_view name, std::string_view value, float fontSize);
    bool Close(std::string_view name);
    bool* Flag(std::string_view name);
    void Append(char32_t character);

    CharacterStyle _style;
    bool _literal = false;
    std::vector<std::optional<Color>> _outerTints;
    std::vector<float> _outerSizes;
};

} // namespace VORN
