/*
 * Turns tagged UTF-8 into two parallel arrays, characters and the style of each. `Parse` walks the
 * text once and hands what stands between angle brackets to `ApplyTag`, which changes the running
 * `_style` through `Open` or `Close`; `Append` then stamps that style on each character it adds.
 * Colours and sizes nest by means of stacks of outer values, whereas links and flags hold a single
 * state.
 */
#include "engine/ui/text/StyledText.h"

#include "core/Text.h"

#include <algorithm>
#include <utility>

namespace VORN {
namespace {

constexpr size_t LongestTag = 512;

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Returns a multiple of the label's size. At a font size of 40, "60" gives 1.5, "80%" gives 0.8,
// and a signed value counts from 1, so that "-10" gives 0.75.
std::optional<float> ParseSizeFactor(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const std::optional<float> number = TryParseFloat(value.substr(0, value.size() - percent));
    if (!number || !std::isfinite(*number))
        return std::nullopt;

    const bool relative = value.front() == '+' || value.front() == '-';
    const float factor = *number / (percent ? 100 : std::max(fontSize, 1.0f)) + (relative ? 1.0f : 0.0f);
    return std::clamp(factor, 0.1f, 10.0f);
}

// With nothing on the stack the value stays, so a stray closing tag changes nothing.
template <class T>
void Restore(T& value, std::vector<T>& outer) {
    if (outer.empty())
        return;
    value = outer.back();
    outer.pop_back();
}

} // namespace

void StyledText::Parse(std::string_view utf8, bool tags, float fontSize) {
    Characters.clear();
    Styles.clear();
    Links.clear();
    _outerTints.clear();
    _outerSizes.clear();
    _style = {};
    _literal = false;

    for (size_t at = 0; at < utf8.size();) {
        // The search is bounded, so a text full of unclosed brackets costs a short scan for each
        // and not a walk to its end.
        const size_t length = tags && utf8[at] == '<' ? utf8.substr(at + 1, LongestTag).find('>') : utf8.npos;
        // The 2 stands for both brackets. A refused tag adds just its opening bracket and reading
        // resumes right behind it, so a real tag further on is still found.
        if (length != utf8.npos && ApplyTag(utf8.substr(at + 1, length), fontSize))
            at += length + 2;
        else
            Append(NextCodePoint(utf8, at));
    }
}

void StyledText::Append(char32_t character) {
    if (character == U'\t')
        character = U' ';
    if (character < U' ' && character != U'\n')
        return;
    Characters.push_back(character);
    Styles.push_back(_style);
}

bool StyledText::ApplyTag(std::string_view tag, float fontSize) {
    if (_literal && tag != "/noparse")
        return false;
    if (tag.starts_with('/'))
        return Close(tag.substr(1));
    const size_t equals = tag.find('=');
    return Open(tag.substr(0, equals), equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1)), fontSize);
}

bool StyledText::Open(std::string_view name, std::string_view value, float fontSize) {
    if (name == "color") {
        const std::optional<Color> tint = Color::TryParseHtml(value);
        // The outer tint is pushed only once the new one has parsed; a bad value leaves stack and
        // style alone, and the tag shows as text.
        if (tint)
            _outerTints.push_back(std::exchange(_style.Tint, tint));
        return tint.has_value();
    }
    if (name == "size") {
        const std::optional<float> factor = ParseSizeFactor(value, fontSize);
        if (factor)
            _outerSizes.push_back(std::exchange(_style.SizeFactor, *factor));
        return factor.has_value();
    }

    if (name == "link") {
        // Taken before the entry is added, so it is the new entry's index; a repeated id gets its
        // own entry.
        _style.Link = static_cast<int>(Links.size());
        Links.emplace_back(value);
    } else if (name == "br") {
        Append(U'\n');
    } else if (bool* flag = Flag(name)) {
        *flag = true;
    } else {
        return false;
    }
    return true;
}

bool StyledText::Close(std::string_view name) {
    if (name == "color")
        Restore(_style.Tint, _outerTints);
    else if (name == "size")
        Restore(_style.SizeFactor, _outerSizes);
    else if (name == "link")
        _style.Link = -1;
    else if (bool* flag = Flag(name))
        *flag = false;
    else
        return false;
    return true;
}

bool* StyledText::Flag(std::string_view name) {
    const std::pair<std::string_view, bool*> flags[] = {{"b", &_style.Bold},       {"i", &_style.Italic},
                                                        {"u", &_style.Underline},  {"s", &_style.Strikethrough},
                                                        {"nobr", &_style.NoBreak}, {"noparse", &_literal}};
    for (const auto& [flagName, flag] : flags) {
        if (flagName == name)
            return flag;
    }
    return nullptr;
}

} // namespace VORN
