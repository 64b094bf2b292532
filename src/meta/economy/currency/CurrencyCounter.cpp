/*
 * Keeps a label in step with one currency of the current profile's wallet, or counts it up while
 * rewards arrive. Wallet changes update the label directly unless the counter is locked;
 * IncreaseTarget locks it, runs a tween and then returns it to the default state.
 */
#include "meta/economy/currency/CurrencyCounter.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/NumberLocalized.h"

namespace VORN::Tarnox {
namespace {

WalletModel& Wallet() {
    return *AppManagers::Profiles().Current->Wallet;
}
} // namespace

void CurrencyCounter::OnEnable() {
    ResetToDefaultState();
    Wallet().OnCurrencyUpdated.Add(this, &CurrencyCounter::HandleCurrencyUpdated);
    // A merged profile refreshes the number even while the counter is locked.
    AppManagers::Profiles().OnProfileMerged.Add(this, &CurrencyCounter::SetDirectly);
}

void CurrencyCounter::OnDisable() {
    Wallet().OnCurrencyUpdated.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
}

void CurrencyCounter::SetState(CurrencyCounterState newState) {
    _currentState = newState;
    // Locking leaves the shown number as it is; unlocking jumps to the balance at once.
    if (newState == CurrencyCounterState::Unlocked)
        SetDirectly();
}

void CurrencyCounter::SetDirectly() {
    _targetAmount = Wallet().GetCurrency(_currencyType);
    ShowAmount(_targetAmount);
}

void CurrencyCounter::HandleCurrencyUpdated(const Currency& currency, int, RewardOrigin) {
    if (_currentState != CurrencyCounterState::Locked && currency.CurrencyType == _currencyType)
        SetDirectly();
}

void CurrencyCounter::IncreaseTarget(int increase) {
    _currentState = CurrencyCounterState::Locked;
    // Adds to the target, not to the number on screen, so increases during a count-up add up. From
    // 100, an increase of 50 with a balance of 130 stops at 130. The sum is made in 64 bits so
    // that it cannot overflow before the limit applies.
    _targetAmount =
        static_cast<int>(std::min<int64_t>(int64_t{_targetAmount} + increase, Wallet().GetCurrency(_currencyType)));
    // The old count-up is stopped before the new one starts from the amount now shown, so two
    // tweens never write the label together.
    _countupSequence.Kill();
    _countupSequence = Tween::Value(*this, _currentAmount, _targetAmount, _countUpTime, [this](int amount) {
                           ShowAmount(amount);
                       }).OnComplete([this] {
                             ResetToDefaultState();
                         }).SetUnscaled();
}

void CurrencyCounter::BounceIcon() {
    if (_bounceSequence)
        return;
    _bounceSequence = Tween::Sequence(*this)
                          .Append(Tween::Scale(*_currencyIcon, Vec3(_bounceTargetSize), _bounceUpTime))
                          .Append(Tween::Scale(*_currencyIcon, Vec3(1), _bounceDownTime))
                          .SetUnscaled();
}

void CurrencyCounter::ShowAmount(int amount) {
    _currentAmount = amount;
    _valueText->SetValue(amount);
}

VORN_ENUM(CurrencyCounterState, Unlocked, Locked);
VORN_REFLECT(CurrencyCounter, Component) {
    FIELDS(_currencyType, _valueText, _countUpTime, _currencyIcon, _bounceTargetSize, _bounceUpTime, _bounceDownTime,
           _defaultState);
}

} // namespace VORN::Tarnox
