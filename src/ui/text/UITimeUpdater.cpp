/*
 * Counts down to an end time and shows what is left. Init stores the end and shows the first
 * value; Update then works out the rest each frame but passes it to SetTimeSpan at most once per
 * whole second, until it raises OnTimeExpired.
 */
#include "ui/text/UITimeUpdater.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

namespace {

constexpr int ShownUnits = 2;

DateTime Now(bool local) {
    return local ? AppCore::Time().ClientLocalTime() : AppCore::Time().ClientTime();
}
} // namespace

void UITimeUpdater::Init(DateTime endTime, bool showBackground, std::string textKey, bool updateTimer,
                         bool usesLocalTime) {
    _endTime = endTime;
    _textKey = std::move(textKey);
    _usesLocalTime = usesLocalTime;
    _lastSecondsLeft.reset();
    // Forgetting the shown time makes SetTimeSpan write again even when the time is equal, as the
    // key may be new.
    _shown.reset();
    UpdateTimer = updateTimer;
    if (_backgroundImage)
        _backgroundImage->Owner().SetActive(showBackground);
    SetTargetTime(endTime);
}

void UITimeUpdater::SetTimeSpan(TimeSpan span) {
    const SimpleTimeData time = SimpleTimeData::From(span, ShownUnits);
    if (std::exchange(_shown, time) == time)
        return;
    // The time and key are captured by value, so a later Init does not alter this text function.
    _timerText->SetText([time, key = _textKey] {
        const std::string text = TimeFormatter::FormatTimeSimple(time);
        return key.empty() ? text : AppManagers::Localization().FormatString(key, text);
    });
}

void UITimeUpdater::SetColor(std::string_view textRGB) {
    if (const std::optional<Color> color = Color::TryParseHtml(textRGB))
        _timerText->SetColor(*color);
}

DateTime UITimeUpdater::LocalTime() const {
    return Now(_usesLocalTime);
}

void UITimeUpdater::Update() {
    if (!UpdateTimer)
        return;
    const TimeSpan left = _endTime - LocalTime();
    // Truncation means 1.9 seconds counts as 1, while 0.9 counts as 0 and expires.
    const int seconds = TruncateToInt(left.TotalSeconds());
    if (std::exchange(_lastSecondsLeft, seconds) == seconds)
        return;
    if (seconds >= 1)
        return SetTimeSpan(left);
    // Cleared before raising, so a handler that calls Init can start a new countdown.
    UpdateTimer = false;
    OnTimeExpired.Raise();
}

VORN_REFLECT(UITimeUpdater, Component) {
    FIELDS(_backgroundImage, _timerText, _usesLocalTime);
}

} // namespace VORN::Tarnox
