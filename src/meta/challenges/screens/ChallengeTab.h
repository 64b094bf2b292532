#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "ui/navigation/TabbedPanel.h"

#include <string>

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class BaseChallengeWidget;
class ChallengeHeaderWidget;
class ChallengeInstanceData;
class ChallengeWidget;
class EliteChallengeOverWidget;
class ProfileImageLoaderWidget;
class RichTextLocalized;
class ToggleButton;
class VORNButton;
struct ChallengeGroup;
struct ProductData;

/// One challenge in a tab, or alone in the challenge popup: its header, one of five bottom panels chosen by the
/// challenge's state, the tier list while it runs and the coin meter of its related challenge. Every rule about the
/// challenge is the manager's; the tab only asks and shows. It fetches the competitor group when it is enabled and
/// cancels the fetch when it is disabled. Main thread only.
class ChallengeTab : public TabbedPanel {
public:
    /// Called by the hosting screen before it enables the tab. `challengeButton` may be null.
    virtual void Initialize(Shared<ChallengeInstanceData> challengeInstance, Ref<ToggleButton> challengeButton,
                            Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot, bool accessEnabled);
    virtual void UpdateVisuals();
    void RefreshChallengeInstance(Shared<ChallengeInstanceData> challengeInstance);
    void MarkAsSeen(bool seen);
    bool HasAvailableChallenge() const;
    /// The locked panel's button: the promotion that sells the multiplier.
    void OpenMultiplierBundle();
    void HandleClaimAllPressed();

    const Shared<ChallengeInstanceData>& Challenge() const { return _challengeInstance; }
    const Shared<ChallengeGroup>& CachedGroup() const { return _challengeGroup; }
    Ref<ToggleButton> TabButton;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PickBottomArea();
    void UpdateNotification();
    void DisplayChallenge(const Shared<ChallengeInstanceData>& challengeInstance, BaseChallengeWidget& widget);
    void DisplayRelatedChallenge();
    void TryToFetchGroup();
    Task<> GetChallengeGroup();
    void HandleGroup(const Shared<ChallengeGroup>& group);
    void FinishClaimAll();
    void BindButtons(bool bind);
    void HandleGameDataProcessed();
    void HandlePurchaseComplete(Shared<ProductData> product);
    bool IsRunning() const;
    std::string GetLockedText() const;

    bool _alwaysShow = true; ///< Shows the header's headline, score and timer also to a player who does not qualify.
    Ref<ChallengeHeaderWidget> _challengeHeaderWidget;
    Ref<SceneObject> _noCurrentChallengeUI;
    Ref<SceneObject> _notEnoughModifierUI;
    Ref<SceneObject> _challengeUI;
    Ref<SceneObject> _claimAllRewardsUI;
    Ref<EliteChallengeOverWidget> _eliteChallengeOverUI;
    Ref<RichTextLocalized> _notEnoughModifierText;
    Ref<RichTextLocalized> _notEnoughModifierIconText;
    Ref<VORNButton> _multiplierBundleButton;
    Ref<VORNButton> _claimAllButton;
    Ref<ChallengeWidget> _challengeWidget;
    Ref<BaseChallengeWidget> _coinMeterWidget; ///< Of the related challenge; may be unset.
    Ref<ProfileImageLoaderWidget> _mainUserProfileWidget;
    Ref<Transform> _flyingCurrencyOutset;

    std::string _challengeId;
    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeGroup> _challengeGroup;
    CancellationSource _cancellationTokenSource;
    bool _hasCreatedTabContent = false;
    bool _accessEnabled = false;
    bool _waitingForRewardViews = false;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
};

} // namespace VORN::Tarnox
