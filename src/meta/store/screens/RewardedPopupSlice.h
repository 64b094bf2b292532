#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupData.h"
#include "services/analytics/events/PopupClosedEvent.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AbstractAssetLoaderGroup;
class AdsButtonWidget;
class MeshPreviewController;
class PriceDisplay;
struct ProductData;
class RewardItemWidget;
class RichTextLocalized;

/// The base of the rewarded popups: its advertisement's button, its closing and its rewards. Opened without its
/// payload it goes back at once.
class RewardedPopupSlice : public Slice {
public:
    void PrepareShow() override;
    void UpdateSlice() override;

    /// Bound to the close button.
    virtual void HandleOnClosePopup();
    /// Bound to the advertisement's button.
    virtual void HandleOnAdButtonClicked() {}

protected:
    VORN_REFLECTED;

    template <class T>
    const T* Popup() const {
        return dynamic_cast<const T*>(_rewardedPopupData.get());
    }
    /// Whether the payload's popup is of the screen's kind.
    virtual bool Accepts(const RewardedPopupData& data) const = 0;
    virtual void InitializeRewardedPopup();
    virtual void HandleOnWatchedAdSuccess() {}
    virtual void HandleOnWatchedAdFailure() {}
    virtual void ClosePopup();

    void NotifyPopupClosed(std::string_view action);
    void GiveRewardAndClosePopup(const RewardItemData& reward, RewardOrigin origin);
    void GiveRewardsAndClosePopup(const RewardList& rewards, RewardOrigin origin);

    Ref<AdsButtonWidget> _adsButtonWidget; ///< May be unset.
    Shared<RewardedPopupData> _rewardedPopupData;
    std::string _parentViewConfig;
    Delegate<> _resultCallback;
    PopupClosedEvent _popupClosedEvent; ///< Reused for each closing.
    bool _closing = false;
    bool _leaveWhenShown = false;
};

} // namespace VORN::Tarnox
