/*
 * Gathers helpers that measure UI rectangles in other coordinate spaces and build rich text and
 * time texts. The rectangle functions share one template that converts two opposite world corners,
 * and the time functions hand their work to TimeFormatter.
 */
#include "ui/UIHelper.h"

#include "engine/render/Camera.h"
#include "engine/ui/layout/Layout.h"
#include "records/AppManagers.h"
#include "ui/SafeAreaProvider.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/TimeFormatter.h"

namespace VORN::Tarnox {

namespace {

/// From its lower left corner to its upper right, both taken from the world through `convert`.
template <class Convert>
Rect CornersThrough(const RectTransform& rect, Convert convert) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    // Two corners describe the rectangle fully only if it is not rotated in the space converted
    // to.
    return Rect::FromMinMax(convert(corners[0]), convert(corners[2]));
}

} // namespace

// Copies property by property, so a new layout property needs its own line here.
void UIExtensions::CopyLayout(LayoutElement& target, const LayoutElement& source) {
    target.SetIgnoreLayout(source.IgnoreLayout());
    target.SetMinHeight(source.MinHeight());
    target.SetMinWidth(source.MinWidth());
    target.SetPreferredHeight(source.PreferredHeight());
    target.SetPreferredWidth(source.PreferredWidth());
    target.SetFlexibleHeight(source.FlexibleHeight());
    target.SetFlexibleWidth(source.FlexibleWidth());
    target.SetLayoutPriority(source.LayoutPriority());
}

Rect UIExtensions::GetWorldRect(const RectTransform& rect) {
    return CornersThrough(rect, std::identity());
}

Rect UIExtensions::GetLocalRectRelativeTo(const RectTransform& source, const Transform& target) {
    return CornersThrough(source, [&](Vec3 corner) { return target.InverseTransformPoint(corner); });
}

// Compares in screen pixels. With a view from 0 to 1080, a target that starts at 1079 still counts
// and one that starts at 1080 does not.
bool UIExtensions::IsInsideViewport(const RectTransform& target, const Camera& camera, const RectTransform* viewport) {
    const auto toScreen = [&](Vec3 corner) { return camera.WorldToScreenPoint(corner); };
    // The default view relies on a SafeAreaProvider having stored the screen size.
    const Rect view =
        viewport ? CornersThrough(*viewport, toScreen) : Rect::FromMinMax({}, SafeAreaProvider::CurrentScreen);
    const Rect area = CornersThrough(target, toScreen);
    return area.x <= view.Max().x - 1 && area.y <= view.Max().y - 1 && area.Max().x >= view.x + 1 &&
           area.Max().y >= view.y + 1;
}

std::string UIHelper::ColorText(std::string_view text, Color color) {
    // The text is joined on after formatting, so braces in it are not taken for placeholders.
    return Format(ColorTag, color.ToHex()) + std::string(text) + std::string(ColorTagClose);
}

std::string UIHelper::FormatLink(std::string_view url, std::string_view name) {
    return Format(LinkFormat, url, name);
}

std::optional<std::string> UIHelper::TryFormatTime(TimeSpan previous, TimeSpan current, int showNumbers) {
    return TimeFormatter::TryFormatTimeShowNumbers(previous, current, showNumbers);
}

// Converts the seconds and calls the overload above, so both follow the same rule for equal texts.
std::optional<std::string> UIHelper::TryFormatTime(float previousSeconds, float currentSeconds, int showNumbers) {
    return TryFormatTime(TimeSpan::FromSeconds(previousSeconds), TimeSpan::FromSeconds(currentSeconds), showNumbers);
}

// The inner call yields no text if both times read the same, hence the zero for `previous`.
std::string UIHelper::FormatTimeAgo(TimeSpan previous, TimeSpan current, int showNumbers) {
    return AppManagers::Localization().FormatString("ui.time.ago", TryFormatTime(previous, current, showNumbers));
}

std::string UIHelper::FormatTime(float secondsLeft) {
    // Rounded up to whole seconds, so 59.2 seconds left counts as 60, a full minute, and a
    // countdown does not reach zero early.
    return TimeFormatter::FormatTimeSimple(TimeSpan::FromSeconds(std::ceil(secondsLeft)),
                                           SimpleTimeFormat::DaysHoursMinutes);
}

} // namespace VORN::Tarnox
