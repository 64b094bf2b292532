#pragma once

#include "core/Math.h"
#include "core/TimeSpan.h"

#include <optional>
#include <string>

namespace VORN {
class Camera;
class LayoutElement;
class RectTransform;
class Transform;
} // namespace VORN

namespace VORN::Tarnox {

namespace UIExtensions {

void CopyLayout(LayoutElement& target, const LayoutElement& source);
Rect GetWorldRect(const RectTransform& rect);
Rect GetLocalRectRelativeTo(const RectTransform& source, const Transform& target);
/// Whether it overlaps the viewport by a pixel or more; without a viewport, the screen.
bool IsInsideViewport(const RectTransform& target, const Camera& camera, const RectTransform* viewport = nullptr);

} // namespace UIExtensions

namespace UIHelper {

// Rich-text marks.
inline constexpr std::string_view ColorTag = "<color=#{0}>"; ///< {0}: the colour as eight hexadecimal digits.
inline constexpr std::string_view ColorTagClose = "</color>";
inline constexpr std::string_view LinkFormat = "<link={0}>{1}</link>"; ///< The address and the text to show.

std::string ColorText(std::string_view text, Color color);
std::string FormatLink(std::string_view url, std::string_view name);
/// The text of `current`, unless `previous` shows the same.
std::optional<std::string> TryFormatTime(TimeSpan previous, TimeSpan current, int showNumbers = 2);
std::optional<std::string> TryFormatTime(float previousSeconds, float currentSeconds, int showNumbers = 2);
/// "2h ago"; give zero for `previous`.
std::string FormatTimeAgo(TimeSpan previous, TimeSpan current, int showNumbers);
/// Days, hours and minutes.
std::string FormatTime(float secondsLeft);

} // namespace UIHelper

namespace ColorHelper {

inline Color ParseHTMLColor(std::string_view htmlColor, Color fallbackColor = Colors::White) {
    return Color::TryParseHtml(htmlColor).value_or(fallbackColor);
}
/// "RRGGBBAA".
inline std::string ConvertToHTMLColor(Color color) {
    return color.ToHex();
}

} // namespace ColorHelper

} // namespace VORN::Tarnox
