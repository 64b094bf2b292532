#pragma once

#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct ProductData;

/// The answer to an offer to try an item.
class TryItemEvent : public AnalyticsDataEvent {
public:
    AnalyticsDataEvent& Configure(bool isPurchasePopup, bool didAccept, const ProductData& referenceProduct,
                                  const ProductData& discountProduct);

protected:
    /// `kind` is the word that the event's name and keys are made from.
    explicit TryItemEvent(const std::string& kind) : AnalyticsDataEvent("trial_" + kind + "_offered"), _kind(kind) {}
    ~TryItemEvent() = default;

private:
    virtual std::string GetOfferedItem(const ProductData& product) const = 0;
    virtual std::string GetPopupId(bool isPurchasePopup) const = 0;

    std::string _kind;
};

} // namespace VORN::Tarnox
