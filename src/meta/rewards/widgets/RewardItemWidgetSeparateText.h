#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/widgets/RewardItemWidget.h"

namespace VORN::Tarnox {

class BaseCurrencyVisuals;

/// The currency's name in the name label and its amount in the number label.
class RewardItemWidgetSeparateText final : public RewardItemWidget {
protected:
    void SetMultiplierText(int value) override;
    void SetCurrencyText(const BaseCurrencyVisuals& visuals, int value) override;

private:
    VORN_REFLECTED;

    std::string _numberFormat = "x{0}"; ///< The amount; {0} is the number in plain digits.
};

} // namespace VORN::Tarnox
