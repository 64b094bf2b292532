/*
 * Specialises the trial event for characters: the word "character" shapes the event's name and
 * keys, while the overrides supply the item and popup ids that the base asks for.
 */
#pragma once

#include "meta/economy/TryItemEvent.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct ProductData;

class TryCharacterEvent final : public TryItemEvent {
public:
    TryCharacterEvent() : TryItemEvent("character") {}

private:
    std::string GetOfferedItem(const ProductData& product) const override;
    std::string GetPopupId(bool isPurchasePopup) const override {
        return isPurchasePopup ? "Character_trial_iap" : "Character_trial_ad";
    }
};

} // namespace VORN::Tarnox
