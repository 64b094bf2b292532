#pragma once

#include "meta/base/banners/Dropdown.h"
#include "records/economy/Currency.h"
#include "ui/images/DynamicImage.h"

namespace VORN::Tarnox {

class NumberLocalized;

/// The icon of a currency, or of a pack of it. It fills in when pictures that were still loading arrive.
class CurrencyImage final : public DynamicImage {
public:
    void SetCurrency(CurrencyType type);
    void SetCurrencyAsPack(CurrencyType type, int value);
    void Cleanup();

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    void Bind(CurrencyType type);
    void HandleVisualsRefreshed(CurrencyType type);

    CurrencyType _currencyType = CurrencyType::None;
    bool _usePackIcon = false;
    int _packValue = 0;
};

} // namespace VORN::Tarnox
