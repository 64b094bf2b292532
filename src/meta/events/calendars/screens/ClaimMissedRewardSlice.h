/*
 * Declares the late-claim popup, whose handlers share one payload and a set of flags that
 * PrepareShow resets on each showing.
 */
#pragma once

#include "engine/scene/Component.h"
#include "records/economy/Currency.h"
#include "records/events/CalendarModel.h"
#include "ui/navigation/Slice.h"
#include "ui/schemas/UIElementColorReceiver.h"

#include <climits>
#include <string>

namespace VORN::Tarnox {

class AdsButtonWidget;
class ModularRewardWidget;
class PriceDisplay;
class VORNButton;
struct ClaimMissedRewardStateInfo;

/// "ui_claim_calendar_reward_view": a missed day, paid late with currency or an ad.
class ClaimMissedRewardSlice final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;
    void HandleTryPayWithCurrency();
    void HandleAdSuccess();
    void HandleInfoButtonClicked();

private:
    VORN_REFLECTED;

    void WaitForRewards();
    void HandleLastRewardShown();

    Ref<PriceDisplay> _priceDisplay;
    Ref<VORNButton> _payButton;
    Ref<VORNButton> _infoButton;
    std::vector<Ref<ModularRewardWidget>> _rewardSlots;
    Ref<AdsButtonWidget> _adsButton;

    Shared<ClaimMissedRewardStateInfo> _info;
    // Meaningful only while `_hasCurrencyPrice` is true; it is not cleared between showings.
    Currency _currencyPrice;
    bool _hasCurrencyPrice = false;
    // True only if an ad price was offered and its placement data was found.
    bool _hasAdPrice = false;
    // Set from the claim until the last reward was shown; blocks a second claim meanwhile.
    bool _waiting = false;
};

} // namespace VORN::Tarnox
