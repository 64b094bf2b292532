#pragma once

#include "meta/base/popups/ICustomPopupRequirement.h"
#include "meta/base/popups/PopupOpening.h"
#include "meta/economy/AdPlacementCaps.h"
#include "records/economy/RewardedPopupData.h"

// The conditions under which the popup queue offers the rewarded popups: offline earnings, timed riches, the
// surprise gift, the try-item offers and the purchase offer that follows a trial.

namespace VORN::Tarnox {

/// Eligible while the popup's advertisement is not capped, and its own test passes. A kind that game data lacks is
/// never eligible.
template <class T>
class CustomPopupRequirementRewardedpopup : public ICustomPopupRequirement {
public:
    /// `ads` tells which advertisements are capped; null reads as none.
    explicit CustomPopupRequirementRewardedpopup(Ref<IAdPlacementCaps> ads) : _ads(ads) {}

    bool Validate(PopupPlacement popupPlacement) override;

protected:
    virtual Shared<T> GetPopup() = 0;
    virtual bool OnValidate(const T&) { return true; }

private:
    Ref<IAdPlacementCaps> _ads;
};

class CustomPopupRequirementOfflineEarnings final
    : public CustomPopupRequirementRewardedpopup<OfflineEarningsRewardedPopupData> {
public:
    using CustomPopupRequirementRewardedpopup::CustomPopupRequirementRewardedpopup;

    /// The coins gathered since they were last given; the first call on a profile starts the clock and gives 0.
    static int GetOfflineEarnings(const OfflineEarningsRewardedPopupData& popup);
    /// Whole hours since the coins were last given.
    static int HoursSinceLast();

private:
    Shared<OfflineEarningsRewardedPopupData> GetPopup() override;
    bool OnValidate(const OfflineEarningsRewardedPopupData& popup) override;
};

class CustomPopupRequirementTimedRiches final
    : public CustomPopupRequirementRewardedpopup<TimedRichesRewardedPopupData> {
public:
    using CustomPopupRequirementRewardedpopup::CustomPopupRequirementRewardedpopup;

private:
    Shared<TimedRichesRewardedPopupData> GetPopup() override;
    bool OnValidate(const TimedRichesRewardedPopupData& popup) override;
};

class CustomPopupRequirementSurpriseGift final
    : public CustomPopupRequirementRewardedpopup<SurpriseGiftRewardedPopupData> {
public:
    using CustomPopupRequirementRewardedpopup::CustomPopupRequirementRewardedpopup;

private:
    Shared<SurpriseGiftRewardedPopupData> GetPopup() override;
    bool OnValidate(const SurpriseGiftRewardedPopupData& popup) override;
};

/// Tests one try-item popup drawn at random, and remembers the one that passed for the opening.
class CustomPopupRequirementTryItems final : public CustomPopupRequirementRewardedpopup<TryItemPopupData> {
public:
    using CustomPopupRequirementRewardedpopup::CustomPopupRequirementRewardedpopup;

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

/// The purchase offer of the item last tried, once its run has been played.
class CustomPopupRequirementBuyTrialItem final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement popupPlacement) override;
};

} // namespace VORN::Tarnox
