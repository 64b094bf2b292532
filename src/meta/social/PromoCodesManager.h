#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "meta/social/PromoCodeRedeemResult.h"

#include <deque>

namespace VORN::Tarnox {

/// Redeems the promo codes that links bring (attribution key "tarnox_promo_code") and shows what came of them: the
/// rewards, or a dialog with the reason of a refusal. A code that arrives before start-up ends is shown when the home
/// screen opens; later ones at once, under the busy overlay. Each attempt has a key, kept in the profile from before
/// the request until its answer is read and, for a success, until its rewards are paid: the same link followed again
/// sends the same key, and the server answers as it did the first time, so a reply lost on the way (or a process
/// killed before it paid) loses nothing, and a reply that comes twice pays once. Owned by `AppManagers`; main thread
/// only.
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
    /// The pending attempt's key for the code, or a new one that is on disk before it returns; empty without a
    /// profile.
    Task<std::string> KeyFor(std::string code);
    /// The attempt has been answered, and nothing of it is left to pay.
    static void Forget(const std::string& code, const std::string& key);

    std::string _pendingCodeToRedeem;
    /// Every result not yet shown: each success has been spent at the backend, so none may be dropped.
    std::deque<PromoCodeRedeemResult> _pendingToClaim;
    bool _lazyClaiming = false;
    bool _showing = false; ///< A result is on the screen; the next waits for it to close.
    Log _logger = LogChannels::Engine("PromoCodesManager", LogLevel::Error | LogLevel::Warning | LogLevel::Info);
};

} // namespace VORN::Tarnox
