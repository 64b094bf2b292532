#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// The offer at the foot of the end screen.
// TODO(promotions): the offers.
class EndRunBanner : public Component {
public:
    void Initialize(bool /*doRefresh*/) {}
    void Refresh() {}
};

class CrossPromotionButton;

/// The home screen's buttons for the running promotions.
// TODO(promotions): the buttons of the shop's promotions.
class PromotionsButtonWidget : public Component {
public:
    void ShowPromotions();

private:
    VORN_REFLECTED;

    /// Shows the best live main-menu promotion of our other games, when the entry that it opens exists.
    void ShowCrossPromotionButton();

    Ref<CrossPromotionButton> _crossPromotionButton; ///< May be unset.
};

} // namespace VORN::Tarnox
