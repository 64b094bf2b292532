#pragma once

#include "core/Math.h"
#include "meta/rewards/BaseRewardSlice.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN {

class Animator;
class Image;
class Sprite;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class Achievement;
class BreadcrumbNotificationNode;
class ProgressBar;
class RichTextLocalized;
class VORNButton;

/// One achievement of the list: its tier, title, goal, progress and key reward, and a collect button once the tier
/// is reached. Lives with its list.
class AchievementWidget : public UIRecycleScrollingElement {
public:
    static constexpr const char* CanGlowFadeOut = "canGlowFadeOut";
    static constexpr const char* AchievementTargetFormat = "<color=#{0}>{1}</color>";
    static constexpr const char* CompleteTextId = "complete";

    void BuildAchievement(Shared<Achievement> achievement);
    void CleanupElement() override;
    virtual void UpdateInfo();

    const Shared<Achievement>& Shown() const { return _achievement; }
    Event<Shared<Achievement>> OnAchievementCollected;

protected:
    /// False while a Facebook achievement waits for a connection: nothing more is shown.
    bool UpdateSharedInfo();
    /// The goal, in minutes for a time-based achievement, in the target colour.
    void UpdateDescription();
    void ShowComplete();
    void ShowTierCompleted();
    void ShowTierIncomplete();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void HandleCollect();
    void UpdateBadge();

    Color _targetColor{0.07f, 0.71f, 0.69f, 1}; ///< Of the goal in the description.
    Color _backgroundFlatBlue{1, 1, 1, 1};
    Color _backgroundLightBlue{1, 1, 1, 1};
    Color _backgroundGreen{1, 1, 1, 1};
    Color _tierFlatBlue{1, 1, 1, 1};
    Color _tierLightBlue{1, 1, 1, 1};
    Color _tierFlatPurple{1, 1, 1, 1};
    Color _tierLightPurple{1, 1, 1, 1};
    Color _tierGreen{1, 1, 1, 1};
    Ref<Image> _currentTierColorImage;
    std::vector<Shared<Sprite>> _tierSprites;
    Ref<Animator> _iconAnimator;
    Ref<SceneObject> _sparkles;
    Ref<Animator> _glowFadeAnimator;
    Ref<RichTextLocalized> _titleText;
    Ref<RichTextLocalized> _descriptionText;
    Ref<TextLabel> _progressText;
    Ref<TextLabel> _keyRewardText;
    Ref<Image> _backgroundImage;
    Ref<Transform> _glowFade;
    Ref<SceneObject> _progressBarGroup;
    Ref<SceneObject> _lootBoxTargetGroup;
    Ref<Image> _currentTierIcon;
    Ref<SceneObject> _checkmark;
    Ref<SceneObject> _socialLock;
    std::vector<Ref<SceneObject>> _tierCompletedMarkers;
    std::vector<Ref<SceneObject>> _tierGlowMarkers;
    Ref<ProgressBar> _progressBar;
    Ref<VORNButton> _collectButton;
    Ref<VORNButton> _connectButton;
    Ref<BreadcrumbNotificationNode> _notificationBadge;

    int _lastTier = -1;
    Shared<Achievement> _achievement;
};

} // namespace VORN::Tarnox
