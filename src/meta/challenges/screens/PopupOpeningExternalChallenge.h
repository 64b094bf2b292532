#pragma once

#include <string>
#include <string_view>

#include "meta/base/popups/PopupOpening.h"
#include "meta/challenges/BasePopupOpeningChallenge.h"

namespace VORN::Tarnox {

/// A link's request "challenge_view": the world tour on the challenge that it names.
class PopupOpeningExternalChallenge final : public BasePopupOpeningChallenge {
public:
    static constexpr std::string_view ExternalPopupRequestKey = "challenge_view";

    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
