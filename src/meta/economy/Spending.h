#pragma once

#include "core/Event.h"
#include "meta/economy/PurchaseEventData.h"
#include "records/economy/RewardOrigin.h"

#include <functional>

namespace VORN::Tarnox {

/// Where a player short of a currency is offered the rest. The not-enough-currency screens, which sit above the
/// economy, implement it; the shop is made with one. Main thread only.
class ICurrencyShortfall {
public:
    virtual ~ICurrencyShortfall() = default;

    /// Opens, in a later frame, the screen that offers `amountNeeded` more of `type`. With `closed` the screen stays
    /// until `Dismiss`, and `closed` hears whether the player now has enough; without, it closes itself.
    virtual void Offer(CurrencyType type, int amountNeeded, Shared<ProductData> product,
                       const Delegate<bool>& closed) = 0;
    /// Goes back from that screen; `unpause` resumes a run that the offer paused.
    virtual void Dismiss(bool unpause) = 0;
};

/// What a wallet that cannot pay does besides saying so.
struct ShortfallOffer {
    bool Show = false;     ///< Opens the not-enough screen for what is missing.
    Delegate<bool> Closed; ///< As `ICurrencyShortfall::Offer`'s; empty lets the screen close itself.
};

/// One spend of the game's own currencies and the thing it pays for, as `ShopManager::Pay` takes it.
struct Payment {
    Currency Price; ///< Of `CurrencyType::None` (an ad cost, or free): nothing is charged and the act runs alone.
    RewardOrigin Origin = RewardOrigin::Default; ///< Told to the wallet's listeners with the charge.
    std::function<bool()> CanHappen; ///< Asked before anything is charged; false charges nothing. Empty: it can.
    /// Runs right after the charge, in the same frame; `CanHappen` is what makes sure that it cannot fall short. If
    /// it throws anyway, the price is given back and the outcome is an error. Empty where the caller acts at once on
    /// the outcome.
    std::function<void()> Act;
    Shared<ProductData> Product; ///< Named in the outcome and on the not-enough screen; may be null.
    ShortfallOffer Shortfall;
};

} // namespace VORN::Tarnox
