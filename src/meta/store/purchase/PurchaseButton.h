#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "records/economy/Currency.h"

#include <functional>

namespace VORN::Tarnox {

class AdsButtonWidget;
class PriceDisplay;
class VORNButton;
struct AdPlacementData;

/// Takes a cost straight from the wallet, or in the form of a watched video.
class PurchaseButton : public Component {
public:
    enum class PurchaseButtonResult { Default, Failure, SuccessByAd, RequestedByCurrency };

    /// The callback hears `RequestedByCurrency` once the cost is paid, and nothing when the wallet is short. Nothing is
    /// charged while `canHappen` says that what the cost pays for cannot happen; empty, it always can.
    void SetData(const Currency& price, Delegate<PurchaseButtonResult> callback, std::function<bool()> canHappen = {});

protected:
    virtual void InitializeButtons();
    virtual void SetPrice(const Currency& price);

private:
    VORN_REFLECTED;
    void HandleCurrencyButton();
    void HandleAdFailure();

    // Each may be unset.
    Ref<PriceDisplay> _priceDisplay;
    Ref<VORNButton> _purchaseByCurrencyButton;
    Ref<AdsButtonWidget> _purchaseByAdButton;

    Shared<AdPlacementData> _adPlacementData; ///< Empty unless a video can pay.
    Delegate<PurchaseButtonResult> _callback;
    std::function<bool()> _canHappen;
    Currency _price;
};

} // namespace VORN::Tarnox
