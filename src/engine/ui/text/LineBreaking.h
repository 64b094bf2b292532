#pragma once

namespace VORN {

/// A space that a line may end on and that takes no room there.
constexpr bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x200B || c == 0x3000;
}

/// Ideographs, kana and their punctuation: scripts written without spaces between words.
constexpr bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x312F) || (c >= 0x31A0 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF01 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

/// Whether a line may end between two characters: after spaces and hyphens, and anywhere in Japanese and Chinese
/// except where it would begin a line with closing punctuation or end one with an opening bracket.
bool CanBreakBetween(char32_t before, char32_t after);

/// Where a word too long for its line may be cut in two: anywhere but before closing punctuation or a small kana, or
/// after an opening bracket.
bool CanSplitBetween(char32_t before, char32_t after);

} // namespace VORN
