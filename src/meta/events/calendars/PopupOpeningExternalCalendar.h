#pragma once

#include <string_view>

#include "meta/base/popups/PopupOpening.h"
#include "meta/events/calendars/BasePopupOpeningCalendar.h"

namespace VORN::Tarnox {

/// A link's "calendar_view": the calendar that it names, or the active one. The request goes either way.
class PopupOpeningExternalCalendar final : public BasePopupOpeningCalendar {
public:
    static constexpr std::string_view ExternalPopupRequestKey = "calendar_view";

    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
