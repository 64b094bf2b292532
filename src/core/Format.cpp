/*
 * Expands patterns with numbered items into text. `FormatList` cuts the pattern at its braces and
 * hands each item to `AppendItem`, which picks the argument, has `FormatArgument::ToString` write
 * it and pads the result. Integers and fixed-point reals meet in `Decimal`, a string of digits
 * that `Write` rounds, pads and groups by the `Layout` made from the spec. Hexadecimal and the G
 * and R forms of reals bypass that path.
 */
#include "core/Format.h"

#include "core/Culture.h"
#include "core/DateTime.h"
#include "core/Text.h"
#include "core/Type.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace VORN {
namespace {

constexpr size_t NotFound = std::string_view::npos;
constexpr int MaxWidth = 1000;

/// A number as decimal digits, so that rounding works on what a reader sees: 2.675 rounds to 2.68.
struct Decimal {
    bool IsNegative = false;
    std::string Whole; ///< No leading zeros, so empty for zero.
    std::string Fraction;

    void Round(size_t places) {
        // The first dropped digit alone decides, so halves go away from zero. The carry then runs
        // leftwards through the fraction into the whole part: 9.96 to one place becomes .0, then 0
        // with a carry, then 10.0.
        bool carry = Fraction.size() > places && Fraction[places] >= '5';
        Fraction.resize(places, '0');
        for (std::string* digits : {&Fraction, &Whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        // The carry outlived all digits. This also gives 0.96 its 1, as its `Whole` is empty.
        if (carry) {
            Whole.insert(0, "1");
        }
        // A negative number that rounds to zero loses its sign: -0.004 to two places is 0.00.
        IsNegative = IsNegative && (Whole + Fraction).find_first_not_of('0') != NotFound;
    }
};

/// Keeps the digits that the type is good for: 0.1f is 0.1.
template <std::floating_point T>
constexpr int SignificantDigits = std::same_as<T, float> ? 7 : 15;

template <std::floating_point T>
Decimal ToDecimal(T value) {
    // Scientific notation gives the digits and the place of the point separately. For 0.05 the
    // exponent is -2, so `point` is -1: one zero goes in front of the digits, and all of them
    // belong to the fraction.
    const auto parts = Split(fmt::format("{:.{}e}", std::abs(value), SignificantDigits<T> - 1), 'e');
    std::string digits = Replace(parts[0], ".", "");
    const int point = *TryParseInt(parts[1]) + 1;
    digits.insert(0, static_cast<size_t>(std::max(-point, 0)), '0');
    const auto wholeLength = static_cast<size_t>(std::max(point, 0));
    // Large values have fewer digits than places: 1e20 has 15 digits but a `point` of 21. Without
    // the zeros the last `substr` would start past the end and throw.
    digits.resize(std::max(digits.size(), wholeLength), '0');
    return {value < 0, TrimStart(digits.substr(0, wholeLength), "0"), digits.substr(wholeLength)};
}

// The defaults write a plain whole number. `Prefix` and `Suffix` are views into the spec, so a
// layout must not outlive it.
struct Layout {
    size_t MinWhole = 1;
    size_t MinFraction = 0;
    size_t MaxFraction = 0;
    bool Grouped = false;
    std::string_view Prefix;
    std::string_view Suffix;
};

/// A letter and an optional count, such as "D2".
struct StandardSpec {
    // Zero means that the spec is not in this form; `LayoutOf` then reads it as a picture.
    char Letter = 0;
    std::optional<size_t> Count;
};

StandardSpec ParseStandardSpec(std::string_view spec) {
    if (spec.empty()) {
        return {'G', {}};
    }
    // At most two digits may follow the letter. The letter is returned in upper case, so a caller
    // that cares about case has to look at the spec itself, as the hexadecimal branch does.
    if (!std::isalpha(static_cast<unsigned char>(spec[0])) || spec.size() > 3 ||
        spec.find_first_not_of("0123456789", 1) != NotFound) {
        return {};
    }
    return {static_cast<char>(std::toupper(spec[0])), TryParseInt(spec.substr(1))};
}

// Splits a picture into its parts: "#,##0.0# kg" gives one whole digit at least, grouping, one to
// two fraction digits and the suffix " kg".
Layout PictureLayout(std::string_view picture) {
    const size_t first = picture.find_first_of("0#");
    if (first == NotFound) {
        throw FormatException(fmt::format("\"{}\" is not a number format.", picture));
    }
    const size_t end = picture.find_last_of("0#") + 1;
    // With no point, or one after the last digit sign, the fraction is empty and such a point
    // falls into the suffix.
    const size_t point = std::min(picture.find('.'), end);
    // For ".00" the point comes before the first digit sign, so it must not end up in the prefix.
    // `MinWhole` is then 0, and 0.5 is written ".50".
    const size_t start = std::min(first, point);
    const std::string_view whole = picture.substr(start, point - start);
    const std::string_view fraction = picture.substr(point, end - point).substr(point < end ? 1 : 0);
    // When the fraction has no '0', `find_last_of` gives `npos`, and adding 1 wraps it to the
    // wanted 0.
    return {.MinWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
            .MinFraction = fraction.find_last_of('0') + 1,
            .MaxFraction = fraction.size(),
            .Grouped = Contains(whole, ","),
            .Prefix = picture.substr(0, start),
            .Suffix = picture.substr(end)};
}

Layout LayoutOf(std::string_view spec) {
    const auto [letter, count] = ParseStandardSpec(spec);
    Layout layout;
    switch (letter) {
    case 0: return PictureLayout(spec);
    // Only integers get here with G or R, as `WriteReal` handles these letters itself; the default
    // layout suits them.
    case 'G':
    case 'R': break;
    case 'D': layout.MinWhole = std::max<size_t>(count.value_or(1), 1); break;
    case 'N':
    case 'F':
        layout.MinFraction = layout.MaxFraction = count.value_or(2);
        layout.Grouped = letter == 'N';
        break;
    default: throw FormatException(fmt::format("\"{}\" is not a number format.", spec));
    }
    return layout;
}

std::string Write(Decimal number, const Layout& layout, const NumberFormat& symbols) {
    number.Round(layout.MaxFraction);
    // Drops trailing zeros, then pads back up to the minimum: 2.50 under "0.0#" is "2.5". A
    // fraction of zeros alone wraps from `npos` to length 0.
    number.Fraction.resize(std::max(number.Fraction.find_last_not_of('0') + 1, layout.MinFraction));
    std::string& whole = number.Whole;
    // Zero has no whole digits, so its "0" comes from `MinWhole`. The `min` keeps the unsigned
    // subtraction from wrapping when there are digits enough.
    whole.insert(0, layout.MinWhole - std::min(whole.size(), layout.MinWhole), '0');
    if (layout.Grouped) {
        // Goes from right to left, so an insertion does not shift the positions still to come.
        // With group sizes 3 and 2, 1234567 gets separators at 4 and 2 and becomes 12,34,567.
        for (auto at = std::ssize(whole) - symbols.GroupSize; at > 0; at -= symbols.SecondaryGroupSize) {
            whole.insert(static_cast<size_t>(at), symbols.GroupSeparator);
        }
    }
    // The sign precedes the prefix: -5 under "$0" is "-$5".
    return fmt::format("{}{}{}{}{}{}", number.IsNegative ? "-" : "", layout.Prefix, whole,
                       number.Fraction.empty() ? "" : symbols.DecimalSeparator, number.Fraction, layout.Suffix);
}

template <std::floating_point T>
std::string WriteReal(T value, std::string_view spec, const NumberFormat& symbols) {
    // Must come first, as `ToDecimal` needs an exponent to split at, and infinity and NaN are
    // printed without one.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    }
    const char letter = ParseStandardSpec(spec).Letter;
    if (letter != 'G' && letter != 'R') {
        return Write(ToDecimal(value), LayoutOf(spec), symbols);
    }
    // Negative zero compares equal to 0 and is replaced, so that it is not written as "-0".
    const T signedUnlessZero = value == 0 ? T{} : value;
    // R gives the shortest text that reads back as the same value, G rounds to the digits the type
    // is good for: the double 0.1 + 0.2 is 0.30000000000000004 with R and 0.3 with G.
    const std::string text = letter == 'R' ? ToUpper(fmt::format("{}", signedUnlessZero))
                                           : fmt::format("{:.{}G}", signedUnlessZero, SignificantDigits<T>);
    return Replace(text, ".", symbols.DecimalSeparator);
}

/// Writes one item, given what is between its braces.
void AppendItem(std::string& text, std::string_view item, std::span<const FormatArgument> arguments,
                const Culture& culture) {
    // Only the first colon separates, so a spec such as "HH:mm" keeps its own. The comma is sought
    // before the colon, so that the one in "#,##0" is not taken for a width.
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = TryParseInt(head.substr(0, comma));
    const auto width = comma == NotFound ? std::optional(0) : TryParseInt(head.substr(comma + 1));
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth) {
        throw FormatException(fmt::format("\"{{{}}}\" is not a format item.", item));
    }
    if (*index < 0 || *index >= std::ssize(arguments)) {
        throw FormatException(fmt::format("There is no argument {}; {} were given.", *index, arguments.size()));
    }
    const std::string value =
        arguments[static_cast<size_t>(*index)].ToString(colon == NotFound ? "" : item.substr(colon + 1), culture);
    const auto field = static_cast<size_t>(std::abs(*width));
    // A value longer than its field is kept whole; the `min` stops the subtraction from wrapping.
    // A negative width pads on the right.
    const std::string padding(field == 0 ? 0 : field - std::min(field, Utf16Length(value)), ' ');
    text += *width < 0 ? value + padding : padding + value;
}

} // namespace

std::string FormatArgument::ToString(std::string_view spec, const Culture& culture) const {
    if (const auto* integer = std::get_if<Integer>(&_value)) {
        if (const auto [letter, count] = ParseStandardSpec(spec); letter == 'X') {
            // The bits are sign-extended to 64, so they are cut back to the argument's own size: a
            // 16-bit -1 is shifted by 48 and gives FFFF, not sixteen Fs.
            const uint64_t mask = std::numeric_limits<uint64_t>::max() >> (64 - 8 * integer->Bytes);
            const std::string digits = fmt::format("{:0{}x}", integer->Bits & mask, count.value_or(1));
            return spec.front() == 'X' ? ToUpper(digits) : digits;
        }
        // Negating as unsigned also works for the lowest 64-bit value, whose magnitude does not
        // fit the signed type.
        const uint64_t magnitude = integer->IsNegative ? 0 - integer->Bits : integer->Bits;
        return Write({integer->IsNegative, magnitude == 0 ? "" : std::to_string(magnitude), ""}, LayoutOf(spec),
                     culture.Numbers());
    }
    if (const auto* real = std::get_if<float>(&_value)) {
        return WriteReal(*real, spec, culture.Numbers());
    }
    if (const auto* real = std::get_if<double>(&_value)) {
        return WriteReal(*real, spec, culture.Numbers());
    }
    if (const auto* date = std::get_if<Date>(&_value)) {
        return spec.empty() ? DateTime(date->Ticks).ToString() : DateTime(date->Ticks).ToString(spec);
    }
    // What is left is text, including bools and enums, which became strings at construction; the
    // spec has no effect on it.
    return std::get<std::string>(_value);
}

std::string FormatArgument::ToString(std::string_view spec) const {
    return ToString(spec, Culture::Invariant());
}

std::string FormatArgument::EnumText(const std::type_info& type, int value) {
    const Type* const described = TypeRegistry::Find(type);
    // An enum whose type is not in the registry is written as its number.
    return described ? described->EnumName(value) : std::to_string(value);
}

std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t brace; (brace = pattern.find_first_of("{}")) != NotFound;) {
        text += pattern.substr(0, brace);
        pattern.remove_prefix(brace);
        // Doubled braces have to be recognised before items: "{{0}}" yields the text {0} and uses
        // no argument.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const size_t close = pattern.find('}');
        // A position of 0 is a closing brace that nothing opened.
        if (close == 0 || close == NotFound) {
            throw FormatException("The format has a brace without its partner.");
        }
        // The item ends at the first closing brace, so a spec cannot contain one.
        AppendItem(text, pattern.substr(1, close - 1), arguments, culture);
        pattern.remove_prefix(close + 1);
    }
    return text += pattern;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    return FormatList(Culture::Invariant(), pattern, arguments);
}

} // namespace VORN
