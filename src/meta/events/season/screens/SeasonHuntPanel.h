#pragma once

#include "meta/events/season/screens/ISeasonHuntPanel.h"
#include "meta/events/season/screens/ITierVisualOverride.h"
#include "meta/events/season/screens/SeasonHuntTierWidget.h"
#include "ui/navigation/TabbedPanel.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class RewardViewSystem;
class RichTextLocalized;
class ScrollListSnapping;
class SeasonHunt;
class SeasonHuntTopBanner;
class SeasonHuntUnlockTierSequence;
class Slice;
class VORNButton;
struct Currency;
struct SeasonHuntPanelStateInfo;

/// The season tab of the hunts screen: the banner, a recycled list of every regular tier and one row for the
/// repeating tier, the claim and skip of the current tier, the tooltips of the others, a new season's popup and first
/// scroll, and the unlock sequence of the tiers won since the last look. Lives in the tab's template; reads the
/// manager's hunt anew on every refresh. Main thread only.
class SeasonHuntPanel final : public TabbedPanel, public IRecycleScrollingProvider, public ISeasonHuntPanel {
public:
    static constexpr const char* TierLockedHint = "ui.seasonHunt.rewardHint";
    static constexpr const char* ClaimOtherRewardsHint = "ui.seasonHunt.getPreviousRewards";
    static constexpr const char* TimeGatedHint = "ui.hunts.moreRewardsIn";
    static constexpr const char* TimedTierToolTip = "ui.seasonHunt.timedTierTooltip";
    static constexpr const char* RepeatingTierHint = "ui.seasonHunt.repeatingTierHint";
    static constexpr const char* TierUnlocked = "ui.hunts.tierUnlocked";
    static constexpr const char* RepeatingTierUnlocked = "ui.hunts.repeatingTierUnlocked";

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

    SeasonHuntTierVisualState GetTierVisualState(int tierIndex) override;
    bool IsTierDisplayedAsCurrent(int tierIndex) override;
    void HandleTryClaimReward(SeasonHuntTierWidget& tierWidget) override;
    void HandleTrySkipTier() override;

    /// The banner's progress widget.
    void HandleProgressWidgetClicked();
    /// The info button.
    void HandleShowInfoPopup();
    /// Null clears it.
    void OverrideTierVisualStates(ITierVisualOverride* tierOverride) { _override = tierOverride; }
    /// The row built in that slot; null past the slots, for an empty slot or another kind of row.
    Ref<SeasonHuntTierWidget> GetTierWidget(int tierIndex) const;
    /// The slot of that tier, or the last slot for a tier past them.
    Ref<RectTransform> GetTierWidgetSlotTransform(int tierIndex) const;
    void ScrollToTier(int tierIndex, bool immediate);
    /// The screen's update button: the app's store page.
    void DownloadUpdateAction();

    const Shared<SeasonHunt>& Hunt() const { return _hunt; }
    bool IsDirty() const { return _isDirty; }

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandlePrepareShow();
    void HandleViewFullyShown();
    void HandleSeasonHuntRefreshed();
    void HandleTierSkipped(const Shared<SeasonHuntTier>& tier, const Currency& price);
    void TryPrepareAnimation();
    void Repopulate();
    void DoOpenSequence();
    bool TryShowNewSeasonPopup();
    void AutoScrollToTarget();
    /// The tier to scroll to and whether to animate it; -1 for none.
    std::pair<int, bool> FindAutoScrollTarget();
    void ShowToolTip(Transform& anchor, const char* key, bool showTimer);
    void ForceLayout();
    void Subscribe(bool subscribe);

    Ref<SeasonHuntTopBanner> _topBanner;
    Ref<SceneObject> _seasonHuntExpiredNoData;
    Ref<SceneObject> _seasonHuntExpired;
    Ref<SeasonHuntUnlockTierSequence> _unlockSequence;
    Ref<VORNButton> _infoButton;
    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<ScrollListSnapping> _scrollListSnapping;
    Ref<Transform> _elementsRoot;
    Ref<SeasonHuntTierWidget> _tierTemplate;
    Ref<SeasonHuntTierWidget> _firstTierTemplate;     ///< May be unset.
    Ref<SeasonHuntTierWidget> _lastTierTemplate;      ///< May be unset.
    Ref<SeasonHuntTierWidget> _repeatingTierTemplate; ///< May be unset.
    Ref<Camera> _renderImageCamera;                   ///< May be unset.
    Ref<Transform> _renderModelRoot;                  ///< May be unset.
    Ref<RichTextLocalized> _unlockText;
    Ref<Transform> _tooltipContainer; ///< Unset: the screen's slice.
    float _scrollDuration = -1;       ///< Seconds of an animated scroll; below 0, by the distance.

    Shared<SeasonHunt> _hunt;
    Shared<SeasonHuntPanelStateInfo> _stateInfo;
    Ref<Slice> _parentSlice;
    Ref<RewardViewSystem> _rewardViewSystem;
    ITierVisualOverride* _override = nullptr;
    int _autoScrollIndex = -1;
    bool _hasBeenShown = false;
    bool _waitingForNewSeasonPopup = false;
    bool _isDirty = false;
};

} // namespace VORN::Tarnox
