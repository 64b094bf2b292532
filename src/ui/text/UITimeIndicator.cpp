/*
 * Shows a time span as a localized prefix and its leading units. A target time is turned into a
 * span against the chosen clock and the span into unit counts, which are redrawn when they change,
 * when a language loads and on enabling. The counts are a snapshot, so a later time needs another
 * call.
 */
#include "ui/text/UITimeIndicator.h"

#include "core/EngineLog.h"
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

void UITimeIndicator::OnEnable() {
    AppManagers::Localization().OnLocalizationLoaded.Add(this, &UITimeIndicator::Show);
    Show();
}

void UITimeIndicator::OnDisable() {
    AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
}

void UITimeIndicator::SetTargetTime(DateTime endTime) {
    SetTimeSpan(endTime - Now(_usesLocalTime));
}

void UITimeIndicator::SetTimeSpan(TimeSpan span) {
    const SimpleTimeData time = SimpleTimeData::From(span, ShownUnits);
    // _shown is empty until the first span, which therefore counts as a change and is drawn.
    // Later, 3h 20m 15s and 3h 20m 14s cut to the same two units and are not redrawn.
    if (std::exchange(_shown, time) != time)
        Show();
}

void UITimeIndicator::Show() {
    if (!_shown)
        return;
    // The counts and prefix key are copied, as the localized label keeps this function and calls
    // it again after a language change; the strings are looked up on each call.
    const auto text = [time = *_shown, prefix = _prefixKey] {
        return AppManagers::Localization().GetString(prefix) + TimeFormatter::FormatTimeSimple(time);
    };
    if (_localizedText)
        _localizedText->SetText(text);
    else
        _textField->SetText(text());
}

void UITimeIndicator::SetColor(Color background) {
    if (_backgroundImage)
        _backgroundImage->SetColor(background);
}

void UITimeIndicator::SetColor(Color background, Color text) {
    SetColor(background);
    if (_textField)
        _textField->SetColor(text);
    if (_localizedText)
        _localizedText->SetColor(text);
    for (const Ref<Image>& clock : _clockImages)
        clock->SetColor(text);
}

void UITimeIndicator::SetColor(const std::string& backgroundRGB, const std::string& textRGB) {
    const std::optional<Color> background = Color::TryParseHtml(backgroundRGB), text = Color::TryParseHtml(textRGB);
    // Both strings are parsed before anything is coloured, so one bad value leaves both colours as
    // they were.
    if (!background)
        return EngineLog::Warning("Cannot parse background color " + backgroundRGB);
    if (!text)
        return EngineLog::Warning("Cannot parse foreground color " + textRGB);
    SetColor(*background, *text);
}
VORN_REFLECT(UITimeIndicator, Component) {
    FIELDS(_backgroundImage, _textField, _localizedText, _prefixKey, _clockImages, _usesLocalTime);
}

} // namespace VORN::Tarnox
