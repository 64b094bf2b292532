/*
 * Appends numbers to the caller's string. The signed and float versions deal with sign and
 * rounding, and their digits end up in the unsigned version, which does the padding. The same
 * builder is returned, so calls can be chained.
 */
#include "foundation/utilities/StringBuilderExtensions.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace VORN::StringBuilderExtensions {
namespace {

uint64_t Truncate(float magnitude) {
    constexpr float Limit = 0x1p62f;
    // Converting a float that the integer type cannot hold is undefined, so large values and
    // infinity stop at 2^62, which int64_t can hold too, and NaN becomes 0.
    return std::isnan(magnitude) ? 0 : static_cast<uint64_t>(std::min(magnitude, Limit));
}

} // namespace

std::string& Concat(std::string& builder, uint64_t value, unsigned padAmount, char padChar, unsigned baseVal) {
    assert(baseVal >= 2 && baseVal <= Digits.size());
    unsigned length = 1;
    for (uint64_t rest = value; rest >= baseVal; rest /= baseVal) {
        ++length;
    }
    // The padding is laid down first, then overwritten with digits from the back: 255 in base 16
    // with a padAmount of 4 goes from "0000" to "00FF".
    builder.append(std::max(length, padAmount), padChar);
    for (auto digit = builder.rbegin(); length > 0; --length, ++digit, value /= baseVal) {
        *digit = Digits[value % baseVal];
    }
    return builder;
}

std::string& Concat(std::string& builder, int64_t value, unsigned padAmount, char padChar, unsigned baseVal) {
    if (value < 0) {
        builder += MinusChar;
    }
    const auto bits = static_cast<uint64_t>(value);
    // Negating as unsigned also covers the lowest int64_t, whose magnitude no int64_t can hold.
    return Concat(builder, value < 0 ? 0 - bits : bits, padAmount, padChar, baseVal);
}

std::string& Concat(std::string& builder, float value, unsigned decimalPlaces, unsigned padAmount, char padChar) {
    const float magnitude = std::abs(value);
    if (decimalPlaces == 0) {
        const auto rounded = static_cast<int64_t>(Truncate(magnitude + 0.5f));
        return Concat(builder, value < 0 ? -rounded : rounded, padAmount, padChar);
    }

    uint64_t whole = Truncate(magnitude);
    float scaledFraction = magnitude - std::trunc(magnitude);
    float scaledOne = 1;
    for (unsigned place = 0; place < decimalPlaces; ++place) {
        scaledFraction *= 10;
        scaledOne *= 10;
    }
    uint64_t fraction = Truncate(scaledFraction + 0.5f);
    // Rounding can fill the fraction: 1.96 at one place gives 10 tenths, which carry over to make
    // 2.0.
    if (static_cast<float>(fraction) >= scaledOne) {
        ++whole;
        fraction = 0;
    }

    if (value < 0) {
        builder += MinusChar;
    }
    Concat(builder, whole, padAmount, padChar) += DefaultSeparator;
    // Padding to decimalPlaces keeps the leading zeros, without which 1.05 at two places would
    // read 1.5.
    return Concat(builder, fraction, decimalPlaces);
}

} // namespace VORN::StringBuilderExtensions
