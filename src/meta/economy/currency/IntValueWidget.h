#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardOrigin.h"

namespace VORN {
class TextLabel;
}

namespace VORN::Tarnox {

class WalletModel;

/// A balance label that follows the wallet, unless locked: a reward screen holds it still while a reward comes in.
class IntValueWidget final : public Component {
public:
    void LockText() { Locked = true; }
    /// Locks it at the balance less `pending`: what the wallet already holds but the screen has yet to show.
    void HoldBefore(int pending);
    /// Writes the balance at once.
    void UnlockText();

    bool Locked = false;

private:
    VORN_REFLECTED;

    void Start() override;
    void OnDestroy() override;
    void Write(int less = 0);
    void HandleCurrencyUpdated(const Currency& currency, int balance, RewardOrigin origin);

    Tarnox::CurrencyType _currencyType = Tarnox::CurrencyType::Coins;
    Ref<TextLabel> _currencyValueText;
    Shared<WalletModel> _wallet; ///< The one listened to.
    int _pending = 0;            ///< Held back from the balance while locked.
};

} // namespace VORN::Tarnox
