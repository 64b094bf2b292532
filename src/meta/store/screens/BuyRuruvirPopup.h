#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

/// "ui_buy_ruruvir_popup_view": the first-purchase character's offer, opened by its store tile. Its buy button opens
/// the mini store, where the player gets what the character costs.
class BuyRuruvirPopup final : public Slice {
public:
    /// Opens "ui_mini_store_view", with no state, in a later frame.
    void OnBuyPressed();

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
