/*
 * Rules on whether a line may end between two neighbouring characters: spaces are settled first,
 * then dashes, then pairs without an ideograph, and what remains falls to the two punctuation
 * sets.
 */
#include "engine/ui/text/LineBreaking.h"

#include <string_view>

namespace VORN {
namespace {

constexpr std::u32string_view NeverFirst = U"!%),.:;?]}»’”…‥、。々〉》」』】〕〗〙〛〜〟・ー゠！％），．：；？］｝～｠"
                                           U"ぁぃぅぇぉっゃゅょゎゕゖゝゞ゛゜ァィゥェォッャュョヮヵヶヽヾ"
                                           U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ｡｣､･ｧｨｩｪｫｬｭｮｯｰ\u00A0";
constexpr std::u32string_view NeverLast = U"([{«‘“〈《「『【〔〖〘〚〝（［｛｟｢$￥\u00A0";

bool IsAmong(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

} // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after))
        return false;
    // French sets a space before these marks, which must not be left alone on a line.
    if (IsBreakingSpace(before))
        return !IsAmong(U"!?:;»", after);
    // Digits and the ASCII signs below them stay with the dash, so "-5" offers no break, while
    // "well-known" may break before the k.
    if (before == U'-' || before == U'–' || before == U'—')
        return after > U'9' && !IsAmong(NeverFirst, after);
    if (!IsIdeographic(before) && !IsIdeographic(after))
        return false;
    return CanSplitBetween(before, after);
}

bool CanSplitBetween(char32_t before, char32_t after) {
    return !IsAmong(NeverFirst, after) && !IsAmong(NeverLast, before);
}

} // namespace VORN
