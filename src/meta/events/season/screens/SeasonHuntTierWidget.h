#pragma once

#include "engine/animation/Tween.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/season/screens/ISeasonHuntPanel.h"
#include "meta/events/season/screens/SeasonHuntTierVisuals.h"
#include "meta/events/season/screens/SeasonTierRewardItemsWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/economy/RewardItemData.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"
#include <vector>

namespace VORN {

class Animation;
class AnimationClip;
class Camera;
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class SeasonHuntTier;
class SeasonHuntTierWidget;
class VORNButton;

/// One row of the season's tier list: the tier's look, its index or gift badge, its rewards, and the divider and
/// unlock clips that the unlock sequence asks for. A tap on the rewards goes to the panel. Recycled by the list;
/// `Populate` gives it a tier each time it fills a slot. Main thread only.
class SeasonHuntTierWidget : public UIRecycleScrollingElement {
public:
    /// How long the looks wait before they change into or out of Claimable, so that the clips start first.
    static constexpr float ClaimableSwitchDelay = 0.2f;

    void CleanupElement() override;
    void Populate(Shared<SeasonHuntTier> tier, ISeasonHuntPanel* panel, Ref<Camera> renderCamera,
                  Ref<Transform> renderModelRoot);
    void SetTierState(const SeasonHuntTier& tier);
    void RefreshVisualState(const SeasonHuntTier& tier);
    void SetupMainReward(const SeasonHuntTier& tier, Ref<Camera> renderCamera, Ref<Transform> renderModelRoot);
    void PlayShowDividerAnimation(bool timeGated);
    void PlayHideDividerAnimation();
    void PrepareForUnlockAnimation();
    virtual void PlayUnlockAnimation(float delay, bool becomeClaimable);
    virtual void OnMainRewardClicked();
    /// The template's skip button.
    void OnSkipTierClicked();

    /// Where the tooltips point.
    Transform& TipAnchor() const;
    const Shared<SeasonHuntTier>& Tier() const { return _tier; }
    SeasonHuntTierVisualState State() const { return _state; }
    const Ref<SeasonTierRewardItemsWidget>& RewardItems() const { return _tierRewards; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    Routine RefreshLater(float delay);
    /// Each after the clip that is playing.
    void PlayUnlock();
    void PlayUnlockClaimable();
    void PlayClip(const Shared<AnimationClip>& clip);
    Routine PlayAfterCurrent(Shared<AnimationClip> clip);

    std::vector<SeasonHuntTierVisuals> _tierVisuals;
    Ref<RectTransform> _tipAnchor; ///< Unset: this row.
    Ref<SeasonTierRewardItemsWidget> _tierRewards;
    Ref<VORNButton> _tierRewarsdButton;
    Ref<Animation> _animation; ///< May be unset: then the row plays no clip.
    Shared<AnimationClip> _resetClip;
    Shared<AnimationClip> _hideDividerClip;
    Shared<AnimationClip> _showDividerClip;
    Shared<AnimationClip> _showDividerTimeGatedClip; ///< Unset: the plain divider.
    Shared<AnimationClip> _unlockClip;
    Shared<AnimationClip> _unlockClaimableClip;
    std::vector<Ref<SceneObject>> _currentTierElements;

    Shared<SeasonHuntTier> _tier;
    SeasonHuntTierVisualState _state = SeasonHuntTierVisualState::Default;
    ISeasonHuntPanel* _panel = nullptr;
    Tween _unlockTween;
    RoutineId _refreshRoutine = 0;
};

} // namespace VORN::Tarnox
