/*
 * Specialises the trial event for boards: the word "board" shapes the event's name and keys, while
 * the overrides supply the item and popup ids.
 */
#pragma once

#include "meta/economy/TryItemEvent.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct ProductData;

class TryBoardEvent final : public TryItemEvent {
public:
    TryBoardEvent() : TryItemEvent("board") {}

private:
    std::string GetOfferedItem(const ProductData& product) const override;
    std::string GetPopupId(bool isPurchasePopup) const override {
        return isPurchasePopup ? "Board_trial_iap" : "Board_trial_ad";
    }
};

} // namespace VORN::Tarnox
