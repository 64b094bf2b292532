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

/// A link's request "challenge_view": the world tour on the challenge that it names.
class PopupOpeningExternalChallenge final : public BasePopupOpeningChallenge {
public:
    static constexpr std::string_view ExternalPopupRequestKey = "challenge_view";

    void Open(const PopupEntry& entry) override;
};

/// The challenge-started popup, on the challenge that is due for it; none when no challenge is.
class PopupOpeningChallengeStarted final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

} // namespace VORN::Tarnox
