#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "engine/scene/Component.h"
#include "ui/text/TimeFormatter.h"

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;

/// Counts down to a time by itself.
class UITimeUpdater : public Component {
public:
    /// `textKey`, unless empty, names a text that wraps the time as its {0}.
    void Init(DateTime endTime, bool showBackground = true, std::string textKey = {}, bool updateTimer = true,
              bool usesLocalTime = false);
    /// These two only show a time; they do not move the end.
    void SetTargetTime(DateTime endTime) { SetTimeSpan(endTime - LocalTime()); }
    void SetTimeSpan(TimeSpan span);
    void SetColor(std::string_view textRGB);
    DateTime LocalTime() const;

    bool UpdateTimer = false;
    Event<> OnTimeExpired; ///< Once; the countdown has stopped by then.

private:
    VORN_REFLECTED;

    void Update() override;

    Ref<Image> _backgroundImage; ///< May be unset.
    Ref<RichTextLocalized> _timerText;
    bool _usesLocalTime = false;

    std::string _textKey;
    DateTime _endTime;
    std::optional<int> _lastSecondsLeft;
    std::optional<SimpleTimeData> _shown;
};

} // namespace VORN::Tarnox
