#pragma once

#include "meta/base/popups/PopupOpening.h"
#include <string_view>

namespace VORN::Tarnox {

/// The popup queue's season start: the entry's view, the welcome-city popup, on the featured city (the built-in one
/// while none is featured), the season's token and its end. Nothing without a season.
class PopupOpeningSeasonStart final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
