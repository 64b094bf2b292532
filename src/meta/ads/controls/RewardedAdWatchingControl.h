#pragma once

#include "engine/scene/Component.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "records/ads/AdPlacementOptionsId.h"

namespace VORN::Tarnox {

class RewardItemWidget;
class RichTextLocalized;
class ProfileModel;
struct AdPlacementData;
struct RewardItemData;

/// A piece of a screen that offers a reward for watching a video: it binds its ads button to a placement, knows the
/// reward that the next video gives, and hands it on once watched. Each kind names its placement and decides what it
/// offers; the base grants nothing, so a kind or its host grants. Its host calls `Initialize`, listens to the three
/// events and calls `Dismiss` on closing.
class RewardedAdWatchingControl : public Component {
public:
    /// The placement that this kind of control stands for.
    virtual AdPlacementOptionsId GetAdPlacementOptionsId() const = 0;
    /// Binds the button; a null placement hides the control, logged, and a capped one (online) hides it too.
    virtual void Initialize(Shared<AdPlacementData> placement);
    /// The placement's next reward; null when it has none.
    virtual Shared<RewardItemData> GetNextVideoReward();
    virtual void UpdateVisuals();
    /// An empty hook for hosts that close.
    virtual void Dismiss() {}

    bool VisualsActive() const;
    void SetVisualsActive(bool active);
    void SetButtonActive(bool active);
    /// Shows or hides the offered reward, where the control has a widget for it.
    void SetRewardVisualsActive(bool active);

    Event<Shared<RewardItemData>> OnAdWatchedSuccess; ///< With the reward.
    Event<> OnAdWatchedFailed;
    Event<> OnAdRequestFailed;

    Shared<RewardItemData> Reward;                   ///< On offer; may be null.
    Shared<Tarnox::AdPlacementData> AdPlacementData; ///< The bound placement; may be null.

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnInnerEnabled() {}
    virtual void OnInnerDisable() {}
    virtual void OnAdButtonStateChanged(AdVisualState) {}
    virtual void WatchAdButton_OnAdStarted() {}
    /// Raises `OnAdWatchedSuccess` with the reward, marked as paid by a video, and queues its reward view.
    virtual void WatchAdButton_OnWatchedAdSuccess();

    Ads::RequestType _adRequestType = Ads::RequestType::Single;
    Ref<AdsButtonWidget> _watchAdButton;
    Ref<RewardItemWidget> _rewardVisuals; ///< Shows the offer; may be unset.
    Ref<SceneObject> _visualsRoot;

private:
    VORN_REFLECTED;

    void HandleNetworkChanged() { Initialize(AdPlacementData); }
    void HandleProfileChanged(ProfileModel&) { UpdateVisuals(); }
};

} // namespace VORN::Tarnox
