#pragma once

#include <string_view>

#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// The popup queue's calendar: the entry's view, on the active calendar, when there is one.
class PopupOpeningCalendarStarted final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
