#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ISeasonHuntManager;
class PriceDisplay;
struct PurchaseEventData;

/// Asks whether to buy the tokens that the current tier lacks, at the price of its payload.
class SkipSeasonTierPopup final : public Slice {
public:
    void PrepareShow() override;
    /// The confirm button.
    void OnConfirmSkip();
    void Close();

private:
    VORN_REFLECTED;

    void HandlePurchaseConcluded(const PurchaseEventData& purchaseEventData);

    Ref<PriceDisplay> _skipPriceDisplay;
    ISeasonHuntManager* _seasonHuntManager = nullptr;
};

} // namespace VORN::Tarnox
