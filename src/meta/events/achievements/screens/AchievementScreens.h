#pragma once

#include "core/Math.h"
#include "meta/rewards/BaseRewardSlice.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/Tabs.h"
#include "ui/scrolling/UIRecycleScrolling.h"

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

/// A trophy achievement: the set's trophies, each ticked once earned.
class AchievementTrophyWidget final : public AchievementWidget {
public:
    void UpdateInfo() override;

private:
    VORN_REFLECTED;

    std::vector<Shared<Sprite>> _lootBoxSprites; ///< 0 for the first set, 1 for any other.
    std::vector<Ref<Image>> _trophySlots;
    std::vector<Ref<SceneObject>> _trophyCheckmarks;
    Ref<Image> _lootBoxIcon;
};

/// The achievements tab of the missions screen: every achievement, those to collect first.
class AchievementsStatusOverview final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    void UpdatePanel() override;
    void RefreshPanel() override;
    void RefreshAchievements(bool refreshExisting);

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override;
    void CollectReward(const Shared<Achievement>& achievement);

    Ref<UIRecycleScrolling> _scrollList;
    Ref<Transform> _contentParent;
    Ref<AchievementWidget> _rowTemplate;
    Ref<AchievementWidget> _trophyRowTemplate;

    std::vector<Shared<Achievement>> _shown;
};

/// The achievement's reward: a press squeezes the bag, the release opens it and shows the tier's can and the keys;
/// the tap after that collects. Only that tap collects: leaving by `ExitView` pays nothing.
class AchievementRewardSlice final : public BaseRewardSlice {
public:
    enum class ScreenState { None, ClosedBag, SqueezingBag, OpeningBag, OpenBag, Done, Exiting };

    static constexpr const char* TapToContinueKey = "ui.openLootbox.tapToContinue";
    static constexpr const char* TapToOpenKey = "ui.openLootbox.tapToOpen";
    static constexpr const char* SqueezeTrigger = "Squeeze";
    static constexpr const char* OpenTrigger = "Open";
    static constexpr const char* ShineFxShowTrigger = "Show"; ///< Of the shown can's own animator, when it has one.

    void PrepareShow() override;
    void PrepareHide() override;
    void SetData(const RewardSliceStateInfo& stateInfo) override;
    void HandlePointerDown();
    void HandlePointerUp();
    void ExitView();
    ScreenState State() const { return _state; }

private:
    VORN_REFLECTED;

    void Update() override;
    void OpenBag();
    /// The can of the achievement's tier; null when the template has none for it.
    Ref<SceneObject> CurrentCan() const;
    void SpeedUp();
    void ShowRewardDetails();
    void SetState(ScreenState state);

    Ref<Animator> _rootAnimator;
    Ref<Animator> _bagAnimator;
    Ref<SceneObject> _rewardTextGroup;
    Ref<RichTextLocalized> _tapToContinueText;
    Ref<RichTextLocalized> _achievementNameText;
    Ref<RichTextLocalized> _tierText;
    Ref<TextLabel> _amountText;
    float _rewardDetailsDisplayTime = 1;  ///< Seconds from the opening to the reward's details.
    float _speedUpDelay = 0.6f;           ///< Seconds into opening after which a tap speeds it up.
    float _animatorBoostSpeed = 2;        ///< The speed-up, as a factor.
    float _tapToContinueTextDelay = 0.3f; ///< Seconds before "tap to continue".
    float _tapToContinueDelay = 0.3f;     ///< Seconds before that tap is taken.
    Ref<EventChannel> _onBagSqueeze;
    Ref<EventChannel> _onBagOpen;
    Ref<EventChannel> _onAllowTapToContinue;
    std::vector<Ref<SceneObject>> _cans; ///< One for each tier.

    ScreenState _state = ScreenState::None;
    float _stateTime = 0;
    float _speed = 1;
    bool _touched = false;
    bool _spedUp = false;
    Shared<RewardItemData> _receivedReward;
    Shared<Achievement> _achievement;
};

/// Bobs and turns the key of the reward view, on real time.
class AchievementRewardKeyAnimation final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Update() override;

    float _yRotateSpeed = 0.1f; ///< Degrees a second.
    float _yBounceAmp = 0.1f;   ///< Units up and down.
    float _yBounceSpeed = 0.1f; ///< Radians a second.
    float _timeOffset = 0;      ///< Seconds.
    Vec3 _initialPosition{};
};

} // namespace VORN::Tarnox
