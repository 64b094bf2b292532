#pragma once

#include <string>

namespace VORN::Tarnox {

/// An offer that an advertisement pays for.
struct RewardedPopupData {
    virtual ~RewardedPopupData() = default;

    std::string ID;            ///< Required; finds the popup, and keys its state in the profile.
    std::string ViewId;        ///< Required; the view that shows it.
    std::string AdPlacementID; ///< Required; the placement of the advertisement that pays.
};

} // namespace VORN::Tarnox
