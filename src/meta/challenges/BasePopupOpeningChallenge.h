#pragma once

#include "meta/base/popups/PopupOpening.h"
#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// The popup queue's way to the world tour: without a challenge, or on one.
class BasePopupOpeningChallenge : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;

protected:
    /// An empty id opens the world tour without a selection.
    static void OpenWorldTour(const std::string& challengeId);
};

} // namespace VORN::Tarnox
