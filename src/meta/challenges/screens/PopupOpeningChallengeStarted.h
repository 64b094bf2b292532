#pragma once

#include <string>
#include <string_view>

#include "meta/base/popups/PopupOpening.h"

namespace VORN::Tarnox {

/// The challenge-started popup, on the challenge that is due for it; none when no challenge is.
class PopupOpeningChallengeStarted final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
