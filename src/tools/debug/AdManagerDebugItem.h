#pragma once

#include "core/Cancellation.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/ads/controls/InterstitialAd.h"
#include "services/ads/library/IRewardedAdListener.h"
#include "tools/debug/BaseDebugItem.h"

#include <string>

namespace VORN::Ads {

struct ImpressionData;
}

namespace VORN::Tarnox {

/// Tries the ad flow by hand: validates the integration, requests and plays a rewarded video, shows an interstitial,
/// and writes how each went into its labels. Its labels are its only report.
class AdManagerDebugItem : public BaseDebugItem, public Ads::IRewardedAdListener {
public:
    /// Fits the item's height to the rows of its panel that are shown, with the panel's spacing after each.
    void Resize();
    void SetPanelLayoutGroup(Ref<VerticalLayoutGroup> panel) { _panelLayoutGroup = std::move(panel); }
    void ValidateIntegration();
    void TriggerInsterstitial();
    void TriggerRV();

    void OnRewardedAdClosed(Ads::RewardedAdStatus status, const std::optional<Ads::Placement>& placement) override;
    void OnRewardedAdWatchFailure() override;

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    void OnAdResponse(const Ads::AdResponse& response);
    void OnImpression(const Ads::ImpressionData& impression);
    void SetInfo(std::string text);

    Ref<VerticalLayoutGroup> _panelLayoutGroup; ///< Unset: the item keeps its height.
    Ref<TextLabel> _labelAppId;
    Ref<TextLabel> _labelSegment;
    Ref<SceneObject> _userDataWarning;
    Ref<SceneObject> _toggleFacebook;
    Ref<SceneObject> _labelFacebookLogin;
    Ref<TextLabel> _lastInfoAboutAds;
    Ref<TextLabel> _lastAdapter;
    InterstitialAd _interstitialAd;
    std::optional<CancellationSource> _rewardedVideoTokenSource;
};

} // namespace VORN::Tarnox
