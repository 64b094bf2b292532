#pragma once

#include "meta/store/widgets/ProductWidget.h"
#include "meta/store/widgets/ShopWidget.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

/// A currency pack's card that also shows how much of that currency the player has, while it is enabled.
class CurrencyProductWidget final : public ProductWidget {
protected:
    void SetProductItemVisuals(const Tarnox::ProductData& product) override;

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;
    void WriteOwned();

    Ref<TextLabel> _ownedCurrencyText; ///< May be unset.
    CurrencyType _currencyType = CurrencyType::None;
};

} // namespace VORN::Tarnox
