#pragma once

#include "core/Event.h"
#include "foundation/common/AssetSystem.h"
#include "records/economy/Currency.h"

namespace VORN {
class BoolVariable;
class EventChannel;
} // namespace VORN

namespace VORN::Tarnox {

struct ProductData;

/// Offers the player a way to the currency that something lacks, on a screen chosen by the currency, and tells the
/// callback when that screen closes whether the player now has it. A screen given a callback stays until its caller
/// calls `Dismiss`; one without closes itself. For any currency but coins and keys a running run pauses meanwhile.
class NotEnoughCurrencySystem final : public AssetSystem {
public:
    static constexpr const char* CoinsOrKeysViewId = "ui_not_enough_coins_or_keys_view";
    /// The same screen, for coins or keys that run short on it: a coin pack costs keys, and a key pack coins.
    static constexpr const char* CoinsOrKeysOverViewId = "ui_not_enough_coins_or_keys_over_view";
    static constexpr const char* EventCoinsViewId = "ui_not_enough_event_coins_view";
    static constexpr const char* OtherCurrencyViewId = "ui_not_enough_other_currency_view";

    void Show(CurrencyType type, const Delegate<bool>& callback = {}) { Show(type, 1, callback); }
    void Show(CurrencyType type, int amountNeeded, const Delegate<bool>& callback) {
        Show(type, amountNeeded, nullptr, callback);
    }
    void ShowWithProduct(CurrencyType type, int amountNeeded, Shared<ProductData> linkedProduct,
                         const Delegate<bool>& callback) {
        Show(type, amountNeeded, std::move(linkedProduct), callback);
    }
    /// The view opens in a later frame.
    void Show(CurrencyType type, int amountNeeded, Shared<ProductData> linkedProduct, const Delegate<bool>& callback);
    /// Goes back one view, and resumes a run that this offer paused if `unpause` is set.
    void Dismiss(bool unpause);

    /// Whether this offer holds the run paused.
    bool IsPausedByThis() const { return _isPausedByThis; }
    static const char* ViewFor(CurrencyType type);
    /// `ViewFor`, or for coins and keys whichever of their two screens is not open; null when both are.
    static const char* FreeViewFor(CurrencyType type);

private:
    VORN_REFLECTED;
    void Initialize() override { _isPausedByThis = false; }

    Ref<EventChannel> _pauseEvent, _unpauseEvent;
    Ref<BoolVariable> _isInPlayVariable; ///< True while a run is played.
    Ref<BoolVariable> _isGamePaused;     ///< True while the run is paused.
    bool _isPausedByThis = false;
    bool _decliningAtOnce = false; ///< While an offer with no screen answers its caller.
};

} // namespace VORN::Tarnox
