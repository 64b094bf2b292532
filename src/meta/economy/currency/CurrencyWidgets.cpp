/*
 * Holds the currency icon, the counter that shows a wallet balance, and the dropdown that
 * announces a received amount. While unlocked, the counter copies the wallet on each update of its
 * currency. While locked, it ignores those updates and counts up by the steps passed to
 * IncreaseTarget, then returns to its default state. The amounts on the label go through
 * ShowAmount, so the last one shown is where the next count starts.
 */
#include "meta/economy/currency/CurrencyWidgets.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/Localized.h"

namespace VORN::Tarnox {
namespace {

WalletModel& Wallet() {
    return *AppManagers::Profiles().Current->Wallet;
}

UIItemVisualsSystem& Visuals() {
    return *SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>();
}

} // namespace

void CurrencyImage::SetCurrency(CurrencyType type) {
    _usePackIcon = false;
    Bind(type);
}

void CurrencyImage::SetCurrencyAsPack(CurrencyType type, int value) {
    _usePackIcon = true;
    _packValue = value;
    Bind(type);
}

void CurrencyImage::Bind(CurrencyType type) {
    _currencyType = type;
    _setAtRuntime = true;
    // Captures the object, not the values, so the provider uses the type and pack value held when
    // it runs.
    SetSprite([this] {
        return _usePackIcon ? Visuals().GetCurrencyPackIcon(_currencyType, _packValue)
                            : Visuals().GetCurrencyIcon(_currencyType);
    });
}

void CurrencyImage::Cleanup() {
    if (_setAtRuntime)
        _currencyType = CurrencyType::None;
    SetSprite(nullptr);
}

void CurrencyImage::OnEnable() {
    DynamicImage::OnEnable();
    _itemVisualsSystem->OnCurrencyVisualsRefreshed.Add(this, &CurrencyImage::HandleVisualsRefreshed);
    HandleVisualsRefreshed(_currencyType);
}

void CurrencyImage::OnDisable() {
    _itemVisualsSystem->OnCurrencyVisualsRefreshed.RemoveAll(this);
}

void CurrencyImage::HandleVisualsRefreshed(CurrencyType type) {
    if (type != _currencyType)
        return;
    if (_setAtRuntime)
        UpdateImage();
    else
        SetCurrency(type);
}

void CurrencyCounter::OnEnable() {
    ResetToDefaultState();
    Wallet().OnCurrencyUpdated.Add(this, &CurrencyCounter::HandleCurrencyUpdated);
    // A merge calls SetDirectly without the lock test, so it overwrites the label even during a
    // count.
    AppManagers::Profiles().OnProfileMerged.Add(this, &CurrencyCounter::SetDirectly);
}

void CurrencyCounter::OnDisable() {
    Wallet().OnCurrencyUpdated.RemoveAll(this);
    AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
}

void CurrencyCounter::SetState(CurrencyCounterState newState) {
    _currentState = newState;
    // Unlocking catches up with updates ignored while locked; locking leaves the number on screen
    // as it is.
    if (newState == CurrencyCounterState::Unlocked)
        SetDirectly();
}

void CurrencyCounter::SetDirectly() {
    _targetAmount = Wallet().GetCurrency(_currencyType);
    ShowAmount(_targetAmount);
}

void CurrencyCounter::HandleCurrencyUpdated(const Currency& currency, int, RewardOrigin) {
    // The event only says that something changed: the amount shown is read from the wallet, not
    // from the arguments.
    if (_currentState != CurrencyCounterState::Locked && currency.CurrencyType == _currencyType)
        SetDirectly();
}

void CurrencyCounter::IncreaseTarget(int increase) {
    // The lock keeps a wallet update from jumping the label to the full balance in the middle of a
    // count.
    _currentState = CurrencyCounterState::Locked;
    // The target grows from the previous target, not from the number on screen, so steps that
    // overlap add up. The wallet balance caps it: with a target of 100, a balance of 150 and two
    // steps of 30, it becomes 130, then 150 rather than 160. The sum is made in 64 bits so that it
    // can't overflow before the cap.
    _targetAmount =
        static_cast<int>(std::min<int64_t>(int64_t{_targetAmount} + increase, Wallet().GetCurrency(_currencyType)));
    // Drops the running count, along with its completion step, and starts again from the amount
    // last shown.
    _countupSequence.Kill();
    _countupSequence = Tween::Value(*this, _currentAmount, _targetAmount, _countUpTime, [this](int amount) {
                           ShowAmount(amount);
                       }).OnComplete([this] {
                             ResetToDefaultState();
                         }).SetUnscaled();
}

void CurrencyCounter::BounceIcon() {
    // Icons that land during a bounce don't restart it.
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

void CurrencyDropdown::Initialize(const Currency& currency, int amount) {
    _image->SetCurrency(currency.CurrencyType);
    _headerText->SetText(LocalizationHelper::GetUIDropdownText(YouReceived));
    // Plain digits of the amount passed in; the currency argument supplies only the type.
    _descriptionText->SetText(std::to_string(amount));
}

VORN_ENUM(CurrencyCounterState, Unlocked, Locked);
VORN_REFLECT(CurrencyImage, DynamicImage) {
    FIELDS(_currencyType, _usePackIcon, _packValue);
}
VORN_REFLECT(CurrencyCounter, Component) {
    FIELDS(_currencyType, _valueText, _countUpTime, _currencyIcon, _bounceTargetSize, _bounceUpTime, _bounceDownTime,
           _defaultState);
}
VORN_REFLECT(CurrencyDropdown, Dropdown) {
    FIELDS(_image, _headerText, _descriptionText);
}

} // namespace VORN::Tarnox
