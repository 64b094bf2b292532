#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/ModularRewardContainer3D.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class CurrencyRewardContainer final : public ModularRewardContainer3D {
public:
    static constexpr const char* NamedCurrencyFormat = "{0} {1}";

    void SetData(const RewardItemData& reward) override;

private:
    VORN_REFLECTED;

    void SetAmountText();

    std::string _defaultAmountFormat = "{0}"; ///< {0} is the amount, grouped for the language.
    Ref<CurrencyImage> _currencyImage;        ///< May be unset.
    Ref<RichTextLocalized> _currencyNameText; ///< May be unset.
    Ref<CurrencyImage> _inLineCurrencyImage;  ///< May be unset.
    bool _ignoreCustomCurrencyFormat = false;
    std::string _currencyFormat;
    CurrencyType _currencyType = CurrencyType::None;
    int _currencyValue = 0;
};

} // namespace VORN::Tarnox
