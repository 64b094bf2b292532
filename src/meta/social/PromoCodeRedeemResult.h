#pragma once

#include "records/economy/RewardItemData.h"

#include <deque>

namespace VORN::Tarnox {

/// How the backend answered a redemption. The numbers are the analytics' and the logs'.
enum class PromoCodeResultCode {
    Success = 0,
    AlreadyRedeemed = 1,   ///< 409
    BadRequest = 2,        ///< 400, and a success without rewards
    NonSupported = 3,      ///< 403: the code is for another platform
    Expired = 4,           ///< 429
    NotFound = 5,          ///< 404
    ServerUnavailable = 6, ///< 503, also when no request could be sent
    Unknown = 100,         ///< any other status
};

struct PromoCodeRedeemResult {
    static PromoCodeRedeemResult AsFailure(int statusCode) { return {{}, ToCode(statusCode)}; }
    static PromoCodeResultCode ToCode(int statusCode);
    /// The localized refusal; empty for a success.
    std::string GetMessage() const;

    RewardList Attachments; ///< What was granted; empty for a failure.
    PromoCodeResultCode Result = PromoCodeResultCode::Unknown;
    std::string Code;
    /// Of the attempt that a success answers; it pays only while the profile still holds it as pending. Empty pays
    /// always.
    std::string Key;
};

} // namespace VORN::Tarnox
