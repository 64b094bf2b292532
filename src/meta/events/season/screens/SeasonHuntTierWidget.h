#pragma once

#include "engine/animation/Tween.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/economy/RewardItemData.h"
#include "ui/scrolling/UIRecycleScrolling.h"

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

/// What a row may ask of the screen that lists it.
class ISeasonHuntPanel {
public:
    virtual SeasonHuntTierVisualState GetTierVisualState(int tierIndex) = 0;
    virtual bool IsTierDisplayedAsCurrent(int tierIndex) = 0;
    virtual void HandleTryClaimReward(SeasonHuntTierWidget& tierWidget) = 0;
    virtual void HandleTrySkipTier() = 0;

protected:
    ~ISeasonHuntPanel() = default;
};

/// How an animation that is playing overrides the rows' looks.
class ITierVisualOverride {
public:
    /// Default: no override.
    virtual SeasonHuntTierVisualState GetTierVisualStateOverride(int tierIndex) = 0;
    virtual bool IsTierDisplayedAsCurrent(int tierIndex) = 0;
    virtual void HandleTierWidgetBuilt(SeasonHuntTierWidget& tierWidget) = 0;

protected:
    ~ITierVisualOverride() = default;
};

/// The index of a tier, or a gift's badge.
class SeasonHuntTierLabel final : public Component {
public:
    void SetData(const SeasonHuntTier& tier);

private:
    VORN_REFLECTED;

    Ref<TextLabel> _tierIndexText;
    Ref<SceneObject> _labelRoot; ///< May be unset.
    Ref<SceneObject> _giftRoot;  ///< May be unset.
};

/// The objects of one look of a row.
struct SeasonHuntTierVisuals {
    void SetActive(bool enabled) const;
    void UpdateLabel(const SeasonHuntTier& tier) const;

    SeasonHuntTierVisualState State = SeasonHuntTierVisualState::Default;
    Ref<SeasonHuntTierLabel> Label; ///< May be unset.
    std::vector<Ref<SceneObject>> Elements;
};

/// One reward of a row: the reward itself, its decorations while special and unclaimed, and a check once claimed.
class SeasonRewardItemWidget final : public ModularRewardWidget {
public:
    /// A decoration, copied under its parent.
    struct SpecialVisualElement {
        Ref<Transform> Root;
        Ref<SceneObject> Template;
    };

    using ModularRewardWidget::SetData;
    void SetData(const RewardItemData& rewardItemData, bool showSpecialVisuals, Ref<Camera> renderCamera,
                 Ref<Transform> modelRoot);
    void SetData(const RewardItemData& rewardItemData, bool claimed, bool showSpecialVisuals, Ref<Camera> renderCamera,
                 Ref<Transform> modelRoot);
    void SetIcon(bool claimed);
    /// The decorations placed now.
    int SpecialVisualCount() const { return static_cast<int>(_currentVisuals.size()); }

private:
    VORN_REFLECTED;

    void ShowSpecialVisuals();
    void DestroyCurrentVisuals();

    Ref<SceneObject> _claimedRoot;   ///< May be unset.
    Ref<SceneObject> _unclaimedRoot; ///< May be unset.
    Ref<Image> _checkmark;           ///< May be unset.
    std::vector<SpecialVisualElement> _specialVisualElements;
    std::vector<Ref<SceneObject>> _currentVisuals;
};

/// The rewards of a row, one slot each, and the row's check.
class SeasonTierRewardItemsWidget final : public Component {
public:
    /// A slot past the rewards is hidden; a reward past the slots is not shown.
    void SetRewards(const RewardList& rewardItemsData, bool showSpecialVisuals, Ref<Camera> renderCamera,
                    Ref<Transform> modelRoot);
    void SetIcon(bool claimed);
    void SetData(const RewardList& rewardItemsData, bool claimed, bool showSpecialVisuals, Ref<Camera> renderCamera,
                 Ref<Transform> modelRoot);
    void Cleanup();

    const std::vector<Ref<SeasonRewardItemWidget>>& RewardWidgets() const { return _rewardWidgets; }

private:
    VORN_REFLECTED;

    std::vector<Ref<SeasonRewardItemWidget>> _rewardWidgets;
    Ref<Image> _checkmark; ///< May be unset.
};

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

/// The repeating tier's row, which the unlock sequence leaves alone.
class SeasonHuntRepeatingTierWidget final : public SeasonHuntTierWidget {
public:
    void PlayUnlockAnimation(float, bool) override {}

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
