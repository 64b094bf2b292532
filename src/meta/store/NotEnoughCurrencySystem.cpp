#include "meta/store/NotEnoughCurrencySystem.h"

#include "core/Reflect.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventVariable.h"
#include "meta/store/NotEnoughCurrencyStateInfo.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

const char* NotEnoughCurrencySystem::ViewFor(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coins:
    case CurrencyType::Keys: return CoinsOrKeysViewId;
    case CurrencyType::EventCoins: return EventCoinsViewId;
    default: return OtherCurrencyViewId;
    }
}

const char* NotEnoughCurrencySystem::FreeViewFor(CurrencyType type) {
    const char* view = ViewFor(type);
    if (std::string_view(view) != CoinsOrKeysViewId)
        return view;
    const NavigationManager& navigation = UIManager::Navigation();
    for (const char* each : {CoinsOrKeysViewId, CoinsOrKeysOverViewId})
        if (navigation.CurrentViewId() != each && !navigation.IsInHistory(each))
            return each;
    return nullptr;
}

void NotEnoughCurrencySystem::Show(CurrencyType type, int amountNeeded, Shared<ProductData> linkedProduct,
                                   const Delegate<bool>& callback) {
    // An offer of coins or keys while both of their screens are open, each short of the other's currency, is
    // declined at once.
    const char* view = FreeViewFor(type);
    if (!view) {
        // No screen opened, so a close action that dismisses it must not take the player's screen away.
        _decliningAtOnce = true;
        callback(false);
        _decliningAtOnce = false;
        return;
    }

    const auto stateInfo = New<NotEnoughCurrencyStateInfo>();
    stateInfo->Product = std::move(linkedProduct);
    stateInfo->AmountNeeded = amountNeeded;
    stateInfo->Currency = type;
    stateInfo->Callback = callback;
    stateInfo->DismissWhenClosing = !callback;

    const bool isCoinsOrKeys = type == CurrencyType::Coins || type == CurrencyType::Keys;
    if (_isInPlayVariable && _isInPlayVariable->Value() && !isCoinsOrKeys && !_isPausedByThis &&
        !(_isGamePaused && _isGamePaused->Value()) && _pauseEvent) {
        _pauseEvent->Raise();
        _isPausedByThis = true;
    }
    UIManager::Navigation().QueueNavigation(view, stateInfo);
}

void NotEnoughCurrencySystem::Dismiss(bool unpause) {
    // Dismissed as a reward view closes, the screen goes once that navigation ends rather than stay.
    NavigationManager& navigation = UIManager::Navigation();
    if (!_decliningAtOnce && navigation.IsReadyForNavigation())
        navigation.GoBack();
    else if (!_decliningAtOnce)
        navigation.QueueGoBackNavigation();
    if (_isPausedByThis && unpause) {
        _isPausedByThis = false;
        if (_unpauseEvent)
            _unpauseEvent->Raise();
    }
}

VORN_REFLECT(NotEnoughCurrencySystem, AssetSystem) {
    FIELDS(_pauseEvent, _unpauseEvent, _isInPlayVariable, _isGamePaused);
}

} // namespace VORN::Tarnox
