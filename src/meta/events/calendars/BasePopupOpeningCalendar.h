#pragma once

#include <string_view>

#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// Opens "ui_calendar_popup_view" on a calendar, whatever the entry's view.
class BasePopupOpeningCalendar : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override { ShowCalendar(entry, {}); }

protected:
    /// The calendar of that id, or the active one for an empty id; nothing without one.
    static void ShowCalendar(const PopupEntry& entry, std::string_view calendarId);
};

} // namespace VORN::Tarnox
