#pragma once

#include <string_view>

#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// A link's "season_hunt_view": the hunts screen on its season tab. The request goes either way.
class PopupOpeningExternalSeasonHunt final : public PopupOpening {
public:
    static constexpr std::string_view ExternalPopupRequestKey = "season_hunt_view";

    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
