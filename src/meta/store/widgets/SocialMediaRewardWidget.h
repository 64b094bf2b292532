#pragma once

#include "meta/store/widgets/HeaderWidgets.h"

namespace VORN::Tarnox {

class ImageLoader;
class RewardItemWidget;
enum class UIDialogWindowResult;

/// A one-time reward for following the game on a social network, then a link to visit it. Both ask first whether to
/// leave the game; leaving grants the reward once, then opens the link. Links go out only through the platform's
/// opener, which refuses any address that is not a web one.
class SocialMediaRewardWidget final : public ShopWidget {
public:
    /// While social features are allowed.
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;
    bool InterestedInProduct(const Tarnox::ProductData& product) override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;
    void HandleClaimReward();
    void HandleVisitSite();

protected:
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    void AskToLeave(void (SocialMediaRewardWidget::*answer)(UIDialogWindowResult));
    void OnClaimAnswer(UIDialogWindowResult result);
    void OnVisitAnswer(UIDialogWindowResult result);
    void OpenUrl() const;
    void DetachButtons();

    Ref<SceneObject> _claimRoot, _visitRoot;
    Ref<VORNButton> _claimButton, _visitButton;
    Ref<ImageLoader> _iconSmallLoader, _iconBigLoader; ///< May be unset.
    Ref<RewardItemWidget> _rewardItemWidget;           ///< May be unset.
    Ref<RichTextLocalized> _nameText;                  ///< The network's name, the cell's text; may be unset.
    std::vector<Shared<RewardItemData>> _rewards;
};

} // namespace VORN::Tarnox
