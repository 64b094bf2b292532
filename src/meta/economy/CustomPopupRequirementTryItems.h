#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "meta/economy/CustomPopupRequirementRewardedpopup.h"
#include "records/economy/RewardedPopupData.h"
#include "records/economy/TryItemPopupData.h"

namespace VORN::Tarnox {

/// Tests one try-item popup drawn at random, and remembers the one that passed for the opening.
class CustomPopupRequirementTryItems final : public CustomPopupRequirementRewardedpopup<TryItemPopupData> {
public:
    /// The popup that last passed the test; null before one has.
    static Shared<TryItemPopupData> PassedPopup() { return _passed; }
    /// A product that may be tried: a character of the catalogue.
    static bool IsTryableProduct(std::string_view productId);

private:
    Shared<TryItemPopupData> GetPopup() override;
    bool OnValidate(const TryItemPopupData& popup) override;

    static inline Shared<TryItemPopupData> _passed;
    Shared<TryItemPopupData> _candidate;
};

} // namespace VORN::Tarnox
