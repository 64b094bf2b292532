/*
 * Gives currency offers a shared close, which dismisses the screen or goes back if the state asks
 * for it, then runs OnClosed and lastly tells the caller whether _boughtCurrency was set.
 */
#include "meta/store/screens/NotEnoughCurrencySlice.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "meta/store/NotEnoughCurrencyStateInfo.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void NotEnoughCurrencySlice::PrepareShow() {
    Slice::PrepareShow();
    if (const Ref<SystemProvider> systems = SystemProvider::Instance())
        _notEnoughCurrencySystem = systems->GetSystem<NotEnoughCurrencySystem>();
    ListenToBackKey([this] { Close(); });
}

void NotEnoughCurrencySlice::Close() {
    if (!_stateInfo || _closed)
        return;
    // The local copy keeps the caller's state alive for the callback, even if dismissing or
    // OnClosed replaces _stateInfo.
    const Shared<NotEnoughCurrencyStateInfo> stateInfo = _stateInfo;
    if (stateInfo->DismissWhenClosing && _notEnoughCurrencySystem)
        _notEnoughCurrencySystem->Dismiss(true);
    else if (stateInfo->DismissWhenClosing && !UIManager::Navigation().GoBack())
        return;
    _closed = true;
    OnClosed();
    stateInfo->Callback(_boughtCurrency);
}

void NotEnoughCurrencySlice::OnDestroy() {
    _purchaseFlowController.Teardown();
    Slice::OnDestroy();
}

VORN_REFLECT(NotEnoughCurrencySlice, Slice) {
    type.Abstract();
    METHODS(Close);
}

} // namespace VORN::Tarnox
