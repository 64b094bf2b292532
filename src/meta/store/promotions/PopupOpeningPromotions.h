#pragma once

#include <string_view>

#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// Opens the first promotion popup that may show, and starts its cool-down.
class PopupOpeningPromotions final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
