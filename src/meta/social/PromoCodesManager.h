#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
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
};

/// Redeems the promo codes that links bring (attribution key "tarnox_promo_code") and shows what came of them: the
/// rewards, or a dialog with the reason of a refusal. A code that arrives before start-up ends is shown when the home
/// screen opens; later ones at once, under the busy overlay. Nothing is stored: a result not yet shown is lost with the
/// process. Owned by `AppManagers`; main thread only.
class PromoCodesManager : public Trackable {
public:
    static constexpr std::string_view RedeemCodeAttributionKey = "tarnox_promo_code";

    void Initialize();
    bool HasPendingRedeems() const { return !_pendingCodeToRedeem.empty(); }
    bool HasPendingClaims() const { return !_pendingToClaim.empty(); }
    void ClearPendingClaims() { _pendingToClaim.clear(); }
    /// Redeems the waiting code, if any, keeps its result to be shown, and from then on redeems codes as they come.
    Task<> RedeemAllPending();
    Task<PromoCodeRedeemResult> Redeem(std::string code);
    /// Shows every waiting result, oldest first, each once the one before has been closed, and drops them.
    void ConsumePending();

    Event<std::string> CodeRedeemed; ///< With the code, after the backend granted it.

private:
    void OnAttributionReceived();
    Task<> LazyClaim();
    void ShowNext();

    std::string _pendingCodeToRedeem;
    /// Every result not yet shown: each success has been spent at the backend, so none may be dropped.
    std::deque<PromoCodeRedeemResult> _pendingToClaim;
    bool _lazyClaiming = false;
    bool _showing = false; ///< A result is on the screen; the next waits for it to close.
    Log _logger = LogChannels::Engine("PromoCodesManager", LogLevel::Error | LogLevel::Warning | LogLevel::Info);
};

} // namespace VORN::Tarnox
