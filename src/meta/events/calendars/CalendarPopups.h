#pragma once

#include "meta/base/popups/PopupOpening.h"
#include "ui/navigation/StateInfo.h"

#include <string_view>

namespace VORN::Tarnox {

struct CalendarInstanceData;

/// The calendar that the calendar popup shows.
struct CalendarStateInfo : StateInfo {
    Shared<CalendarInstanceData> InstanceData;
};

/// The popup queue's calendar: the entry's view, on the active calendar, when there is one.
class PopupOpeningCalendarStarted final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

/// Opens "ui_calendar_popup_view" on a calendar, whatever the entry's view.
class BasePopupOpeningCalendar : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override { ShowCalendar(entry, {}); }

protected:
    /// The calendar of that id, or the active one for an empty id; nothing without one.
    static void ShowCalendar(const PopupEntry& entry, std::string_view calendarId);
};

/// A link's "calendar_view": the calendar that it names, or the active one. The request goes either way.
class PopupOpeningExternalCalendar final : public BasePopupOpeningCalendar {
public:
    static constexpr std::string_view ExternalPopupRequestKey = "calendar_view";

    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
