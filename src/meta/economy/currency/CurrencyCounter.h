#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/base/banners/Dropdown.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardOrigin.h"
#include "ui/images/DynamicImage.h"

namespace VORN::Tarnox {

class NumberLocalized;

enum class CurrencyCounterState {
    Unlocked, ///< Follows the wallet.
    Locked,   ///< Shows only its count-up, so that flying rewards seem to fill it.
};

/// The balance of one currency. It animates on real time.
class CurrencyCounter final : public Component {
public:
    void SetState(CurrencyCounterState newState);
    /// What it returns to after a count-up.
    void SetDefaultState(CurrencyCounterState newState) { _defaultState = newState; }
    void Unlock() { SetState(CurrencyCounterState::Unlocked); }
    void ResetToDefaultState() { SetState(_defaultState); }

    /// Shows the wallet's balance.
    void SetDirectly();
    /// Locks it and counts up, never beyond the balance.
    void IncreaseTarget(int increase);
    /// Ignored while it bounces.
    void BounceIcon();

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    void HandleCurrencyUpdated(const Currency& currency, int, RewardOrigin);
    void ShowAmount(int amount);

    CurrencyType _currencyType = CurrencyType::None;
    Ref<NumberLocalized> _valueText;
    float _countUpTime = 0.5f;
    Ref<Transform> _currencyIcon;
    float _bounceTargetSize = 1.1f;
    float _bounceUpTime = 0.1f;
    float _bounceDownTime = 0.1f;
    CurrencyCounterState _defaultState = CurrencyCounterState::Unlocked;

    CurrencyCounterState _currentState = CurrencyCounterState::Unlocked;
    int _targetAmount = 0;
    int _currentAmount = 0;
    Tween _countupSequence;
    Tween _bounceSequence;
};

} // namespace VORN::Tarnox
