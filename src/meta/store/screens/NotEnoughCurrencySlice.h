#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class NotEnoughCurrencySystem;
struct NotEnoughCurrencyStateInfo;

/// What the offers of a currency that the player lacks share: the purchase flow that they run, the system that
/// dismisses them, the back key, and a close that answers the caller once. Owned by the slice manager like any slice.
class NotEnoughCurrencySlice : public Slice {
public:
    void PrepareShow() override;
    /// Closes the offer and tells the caller whether the player now has what was missing. A second close does nothing;
    /// a go-back that is refused leaves the offer open.
    void Close();

protected:
    void Update() override { _purchaseFlowController.Tick(); }
    void OnDestroy() override;
    /// A close went through, and the caller is told next.
    virtual void OnClosed() {}

    Shared<NotEnoughCurrencyStateInfo> _stateInfo;
    PurchaseFlowController _purchaseFlowController;
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
    bool _boughtCurrency = false;
    bool _closed = false; ///< Makes a second close do nothing while the first is under way.

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
