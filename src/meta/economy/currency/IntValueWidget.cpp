/*
 * Shows a wallet balance as formatted text, either live or held back by a pending amount. Updates
 * for its currency are written only while it is unlocked, and HoldBefore and UnlockText move it
 * between the two.
 */
#include "meta/economy/currency/IntValueWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void IntValueWidget::Start() {
    // HoldBefore may have run before the start, so its pending amount is applied again here.
    Write(Locked ? _pending : 0);
    _wallet = AppManagers::Profiles().Current->Wallet;
    if (_wallet)
        _wallet->OnCurrencyUpdated.Add(this, &IntValueWidget::HandleCurrencyUpdated);
}

void IntValueWidget::OnDestroy() {
    // Uses the stored wallet, so it leaves the one it joined even if the profile now has another.
    if (_wallet)
        _wallet->OnCurrencyUpdated.RemoveAll(this);
}

void IntValueWidget::HoldBefore(int pending) {
    Locked = true;
    _pending = pending;
    Write(pending);
}

void IntValueWidget::UnlockText() {
    Locked = false;
    _pending = 0;
    Write();
}

void IntValueWidget::HandleCurrencyUpdated(const Currency& currency, int, RewardOrigin) {
    if (!Locked && currency.CurrencyType == _currencyType)
        Write();
}

void IntValueWidget::Write(int less) {
    const auto wallet = AppManagers::Profiles().Current ? AppManagers::Profiles().Current->Wallet : nullptr;
    // No wallet counts as a balance of 0. With a balance of 500 and 120 held back, 380 is shown;
    // holding back 600 shows 0, never a negative number.
    const int balance = wallet ? wallet->GetCurrency(_currencyType) : 0;
    if (_currencyValueText)
        _currencyValueText->SetText(LocalizationExtensions::ToFormattedNumber(std::max(0, balance - less)));
}

VORN_REFLECT(IntValueWidget, Component) {
    FIELDS(_currencyType, _currencyValueText, Locked);
}

} // namespace VORN::Tarnox
