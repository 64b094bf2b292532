#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/RewardedPopupSlice.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupData.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;

/// A box for an advertisement; it opens as soon as it is won.
class SurpriseGiftRewardedPopupSlice final : public RewardedPopupSlice {
public:
    static constexpr const char* HeaderTextKey = "ui.popups.surpriseGiftHeader";

private:
    VORN_REFLECTED;

    bool Accepts(const RewardedPopupData& data) const override;
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;

    Ref<RichTextLocalized> _headerText;
    Ref<Image> _lootboxImage;
    RewardItemData _reward;
};

} // namespace VORN::Tarnox
