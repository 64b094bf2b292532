/*
 * Declares the receiver that colours a discount badge; both lists are reflected, so one badge may
 * have several graphics of each kind.
 */
#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class DiscountBadgeColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    std::vector<Ref<Graphic>> _backgrounds;
    std::vector<Ref<Graphic>> _discountLabels;
};

} // namespace VORN::Tarnox
