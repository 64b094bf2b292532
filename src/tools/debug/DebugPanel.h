#pragma once

#include "core/Cancellation.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/ads/controls/AdControls.h"
#include "records/economy/Currency.h"
#include "services/ads/library/AbstractAds.h"
#include "ui/navigation/Slice.h"
#include "ui/widgets/VORNButton.h"

#include <string>
#include <vector>

namespace VORN::Ads {
struct ImpressionData;
}

namespace VORN::Tarnox {

class MissionsManager;
class RichTextLocalized;
struct MissionEntry;

/// The build types in which a debug item hides itself; flags.
enum class DebugItemVisibility {
    None = 0,
    Editor = 1,
    Enterprise = 2,
    AdHoc = 4,
    Compat = 8,
    PerfTest = 16,
    Store = 32
};

/// A developer's item of the debug panel. This build is of the Store type, which hides an item unless its data says
/// otherwise (the panel's items author `hideOn: Editor`).
class BaseDebugItem : public Component {
public:
    static constexpr DebugItemVisibility ThisBuild = DebugItemVisibility::Store;

    /// Deactivates the item when every bit of `buildType` is in its `_hideOn`.
    void HideIfNeeded(DebugItemVisibility buildType);
    void SetHideOn(DebugItemVisibility hideOn) { _hideOn = hideOn; }

protected:
    void OnCreate() override;

private:
    VORN_REFLECTED;

    DebugItemVisibility _hideOn = DebugItemVisibility::Store;
};

/// Tries the ad flow by hand: validates the integration, requests and plays a rewarded video, shows an interstitial,
/// and writes how each went into its labels. Its labels are its only report.
class AdManagerDebugItem : public BaseDebugItem, public Ads::IRewardedAdListener {
public:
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

/// A button that would switch an ad adapter; in this build it is only a button.
class AdAdapterToggle : public VORNButton {
private:
    VORN_REFLECTED;

    Ref<SceneObject> _toggleImage;
    std::string _adapter;
    Ref<SceneObject> _enableSprite;
    Ref<SceneObject> _disableSprite;
};

/// A button that would switch interstitials off; in this build it is only a button.
class InterstitialEnableToggle : public VORNButton {
private:
    VORN_REFLECTED;

    Ref<SceneObject> _toggleImage;
    Ref<SceneObject> _enableSprite;
    Ref<SceneObject> _disableSprite;
};

/// One active mission of the missions editor: its progress, a button that steps it on and one that completes it.
class ActiveMissionDebugItem : public Component {
public:
    /// Null hides the item: the editor may have more items than the set has missions.
    void UpdateDisplay(Shared<MissionEntry> data);
    void UpdateProgress();
    void CompleteMission();

    int Increment() const { return _increment; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _missionDescription;
    Ref<TextLabel> _progressLabel;
    Ref<VORNButton> _progressButton;
    Ref<SceneObject> _disabledProgressButton;
    Ref<VORNButton> _completeButton;
    Ref<TextLabel> _buttonLabel;
    Ref<SceneObject> _checkmark;
    int _increment = 1; ///< The progress step; grows with the goals shown and never shrinks.
    Shared<MissionEntry> _data;
};

/// Edits the player's missions: completes whole sets, up to the last multiplier's, and each active mission.
class MissionsDebugItem : public BaseDebugItem {
public:
    void Refresh();
    void HandleIncreaseMissionSet();
    void HandleMaxMissionSet();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void CompleteAndSkipSet();

    Ref<TextLabel> _missionSetLabel;
    Ref<VORNButton> _increaseSetButton;
    Ref<VORNButton> _maxMissionSetButton;
    Ref<SceneObject> _maxMissionSetDisabledButton;
    std::vector<Ref<ActiveMissionDebugItem>> _activeMissions;
};

/// Adds currency to the wallet, as a developer's present (origin Default, so no analytics event).
class AddCurrencyButton : public Component {
public:
    void AddCurrency();

private:
    VORN_REFLECTED;

    CurrencyType _currencyType = CurrencyType::Coins;
    int _addedAmount = 1; ///< May be 0 or negative, which takes away.
};

/// Checks that a generator rebuilt from its seed and its count of outputs goes on with the same numbers.
struct MTRandomGenTest {
    static std::string TestIncrement();
};

/// The debug panel: a popup that freezes a run's time while it is open, and that navigation opens only with the
/// developers' tools.
class DebugPanelSlice : public Slice {
public:
    void PrepareShow() override;
    void Hide() override;
    void Cleanup() override;

    /// Shows `MTRandomGenTest`'s result in the panel.
    void RunRandomSelfTest();
    /// Has the developers' frame-rate tracker write its report.
    void SaveFrameRateReport();
    /// Closes the panel and loads the animation previewer over the game.
    void OpenAnimationPreviewer();
    /// Adds the characters and boards of the content folder that the game data lacks, with their 1-coin products,
    /// and the promotion of the debug settings, then runs the data pass so that the crew and the store show them.
    /// Says in the panel what it added.
    void InjectContent();

private:
    VORN_REFLECTED;

    void ResumeRun();

    Ref<TextLabel> _selfTestLabel;
    bool _pausedRun = false;
};

/// Shows what the debug settings file of the data folder holds, as the game read it.
class DebugSettingsSlice : public Slice {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;

    Ref<TextLabel> _text;
};

} // namespace VORN::Tarnox
