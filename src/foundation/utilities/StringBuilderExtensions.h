#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Appends numbers to a string that is used again and again, so that a counter that changes every frame allocates
/// nothing. The number is right-aligned in at least `padAmount` characters, not counting a minus sign.
namespace VORN::StringBuilderExtensions {

inline constexpr std::string_view Digits = "0123456789ABCDEF";
inline constexpr unsigned DefaultDecimalPlaces = 5;
inline constexpr char DefaultPadChar = '0';
inline constexpr char DefaultSeparator = '.';
inline constexpr char MinusChar = '-';

/// `baseVal` is 2 to 16.
std::string& Concat(std::string& builder, uint64_t value, unsigned padAmount = 0, char padChar = DefaultPadChar,
                    unsigned baseVal = 10);
std::string& Concat(std::string& builder, int64_t value, unsigned padAmount = 0, char padChar = DefaultPadChar,
                    unsigned baseVal = 10);

inline std::string& Concat(std::string& builder, uint32_t value, unsigned padAmount = 0, char padChar = DefaultPadChar,
                           unsigned baseVal = 10) {
    return Concat(builder, uint64_t{value}, padAmount, padChar, baseVal);
}

inline std::string& Concat(std::string& builder, int value, unsigned padAmount = 0, char padChar = DefaultPadChar,
                           unsigned baseVal = 10) {
    return Concat(builder, int64_t{value}, padAmount, padChar, baseVal);
}

/// Halves round away from zero; `padAmount` applies to the whole part.
std::string& Concat(std::string& builder, float value, unsigned decimalPlaces = DefaultDecimalPlaces,
                    unsigned padAmount = 0, char padChar = DefaultPadChar);

/// Empties the string first, keeping its storage.
inline std::string& CleanAndConcat(std::string& builder, int64_t value, unsigned padAmount = 0) {
    builder.clear();
    return Concat(builder, value, padAmount);
}

} // namespace VORN::StringBuilderExtensions
