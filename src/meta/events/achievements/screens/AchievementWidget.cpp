/*
 * Draws one achievement as a reusable list row and reports when its reward is collected.
 * BuildAchievement is the way in: it stores the achievement, runs the virtual UpdateInfo, plays a
 * glow if the tier has moved on, and refreshes the badge. UpdateInfo first resets and fills what
 * all states share, then picks one of three looks: complete, tier completed or tier incomplete.
 * Because a row passes from one achievement to another, what a state switches on has to be
 * switched off again in the shared pass.
 */
#include "meta/events/achievements/screens/AchievementWidget.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/events/achievements/Achievement.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/RewardItemData.h"
#include "records/events/TrophiesModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {

namespace {

// Parts of the row may be unset, so these helpers ignore an empty reference and callers need no
// check of their own.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetColor(const Ref<Image>& image, Color color) {
    if (image)
        image->SetColor(color);
}

bool IsFacebookConnected() {
    return AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook);
}
} // namespace

// A row.

void AchievementWidget::OnCreate() {
    // The click is bound at creation and not in BuildAchievement, so rebuilding the row does not
    // stack up handlers.
    UIRecycleScrollingElement::OnCreate();
    if (_collectButton)
        _collectButton->OnClick.Add(this, &AchievementWidget::HandleCollect);
}

// Takes one of two paths: a different achievement type is simply shown, while the same type again
// is compared with the tier last drawn, to celebrate progress. A null achievement leaves the row
// as it was.
void AchievementWidget::BuildAchievement(Shared<Achievement> achievement) {
    if (!achievement)
        return;
    if (!_achievement || _achievement->Type() != achievement->Type()) {
        _achievement = std::move(achievement);
        // Noted without a glow: a row that moves from an achievement at tier 2 to another at tier
        // 0 has made no progress.
        _lastTier = _achievement->CurrentTier;
        UpdateInfo();
        UpdateBadge();
        return;
    }
    _achievement = std::move(achievement);
    // Must come before the glow below, since UpdateSharedInfo hides it.
    UpdateInfo();
    // The tier is compared with a number kept by the row, because the incoming pointer may be the
    // very object already shown, with its tier advanced in place.
    if (_achievement->CurrentTier != _lastTier) {
        const int previous = _lastTier;
        _lastTier = _achievement->CurrentTier;
        // The glow plays over the tier just finished: going from 1 to 2 uses marker 1. The range
        // check covers tiers that have no marker.
        if (_glowFade && previous >= 0 && previous < std::ssize(_tierCompletedMarkers) &&
            _tierCompletedMarkers[previous]) {
            _glowFade->Owner().SetActive(true);
            _glowFade->SetPosition(_tierCompletedMarkers[previous]->GetTransform().Position());
            if (_glowFadeAnimator)
                _glowFadeAnimator->SetTrigger(CanGlowFadeOut);
        }
    }
    UpdateBadge();
}

// Needs _achievement to be set, which BuildAchievement sees to before each call. The path is
// handed to the badge only while its notification is active.
void AchievementWidget::UpdateBadge() {
    if (!_notificationBadge)
        return;
    const std::string path = _achievement->NotificationPath();
    const bool active = AppManagers::InGameNotifications().IsNotificationActive(path, true);
    _notificationBadge->Owner().SetActive(active);
    if (active)
        _notificationBadge->SetPath(path);
}

void AchievementWidget::CleanupElement() {
    if (_achievement && AppManagers::InGameNotifications().IsNotificationActive(_achievement->NotificationPath(), true))
        UIRecycleScrollingElement::CleanupElement();
}

// Resets everything conditional first, so that nothing of the previous achievement or state
// remains, then fills the common parts. Callers must stop when it returns false, or they would
// draw a normal state over the social lock.
bool AchievementWidget::UpdateSharedInfo() {
    const Achievement& achievement = *_achievement;
    if (_glowFade)
        _glowFade->Owner().SetActive(false);
    SetActive(_socialLock, false);
    if (_connectButton)
        _connectButton->Owner().SetActive(false);
    if (_collectButton)
        _collectButton->Owner().SetActive(false);
    if (_iconAnimator)
        _iconAnimator->SetEnabled(false);
    const std::string type = achievement.Type();
    // The type is captured by value, so the callback stays valid after this method ends and the
    // row moves on to another achievement.
    if (_titleText)
        _titleText->SetText([type] { return LocalizationHelper::GetAchievementTitle(type); });
    if (_currentTierIcon && !_tierSprites.empty()) {
        // Tiers past the last sprite reuse it: with three sprites, tier 3 gives min(3, 2) = 2.
        _currentTierIcon->SetSprite(_tierSprites[std::min<size_t>(achievement.CurrentTier, _tierSprites.size() - 1)]);
        _currentTierIcon->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    }
    // At tier 2, glow marker 2 is lit and completed markers 0 and 1 are on. At tier 0 no completed
    // marker shows.
    for (int i = 0; i < std::ssize(_tierGlowMarkers); ++i)
        SetActive(_tierGlowMarkers[i], i == achievement.CurrentTier);
    for (int i = 0; i < std::ssize(_tierCompletedMarkers); ++i)
        SetActive(_tierCompletedMarkers[i], i < achievement.CurrentTier);
    // A tier that is already reached is not locked, so its reward can still be collected without a
    // connection.
    if (achievement.RequiresFacebook() && !IsFacebookConnected() && !achievement.IsTierCompleted()) {
        SetActive(_socialLock, true);
        if (_connectButton)
            _connectButton->Owner().SetActive(true);
        return false;
    }
    SetActive(_checkmark, achievement.IsAchievementCompleted());
    SetActive(_sparkles, achievement.IsTierCompleted() || achievement.IsLastTier());
    // The group disappears only when the whole achievement is done, the bar itself as soon as the
    // current tier is reached.
    SetActive(_progressBarGroup, !achievement.IsAchievementCompleted());
    if (_progressBar)
        _progressBar->Owner().SetActive(!achievement.IsTierCompleted());
    if (!achievement.IsAchievementCompleted()) {
        if (_progressBar)
            _progressBar->SetValueNormalized(achievement.ProgressRatio, true);
        if (_progressText)
            _progressText->SetText(Format("{0}/{1}", achievement.Progress, achievement.Goal));
        if (_keyRewardText && achievement.NextReward)
            _keyRewardText->SetText(Format("{0}", achievement.NextReward->Value));
    }
    return true;
}

// Passes both the plain number and the coloured markup to the text lookup. Integer division drops
// spare seconds: a goal of 5400 reads 90, one of 150 reads 2.
void AchievementWidget::UpdateDescription() {
    const Achievement& achievement = *_achievement;
    const std::string type = achievement.Type();
    // A time-based goal is in seconds and reads in whole minutes.
    const int goal = achievement.IsTimeBased() ? achievement.Goal / 60 : achievement.Goal;
    const std::string target = Format(AchievementTargetFormat, _targetColor.ToHex(), goal);
    if (_descriptionText)
        _descriptionText->SetText(
            [type, goal, target] { return LocalizationHelper::GetAchievementDescription(type, goal, target); });
}

void AchievementWidget::UpdateInfo() {
    if (!UpdateSharedInfo())
        return;
    const Achievement& achievement = *_achievement;
    // Has to precede ShowComplete, which replaces the description with the common completion text.
    UpdateDescription();
    if (achievement.IsAchievementCompleted())
        ShowComplete();
    else if (achievement.IsTierCompleted())
        ShowTierCompleted();
    else
        ShowTierIncomplete();
}

void AchievementWidget::ShowComplete() {
    SetColor(_currentTierColorImage, _tierGreen);
    SetColor(_backgroundImage, _backgroundGreen);
    SetActive(_sparkles, true);
    SetActive(_lootBoxTargetGroup, false);
    if (_descriptionText)
        _descriptionText->SetText([] { return LocalizationHelper::GetCommonText(CompleteTextId); });
}

// The only state that turns on the collect button and the icon animation; UpdateSharedInfo
// switched both off beforehand.
void AchievementWidget::ShowTierCompleted() {
    SetColor(_currentTierColorImage, _achievement->IsLastTier() ? _tierLightPurple : _tierLightBlue);
    SetColor(_backgroundImage, _backgroundLightBlue);
    if (_iconAnimator)
        _iconAnimator->SetEnabled(true);
    if (_collectButton)
        _collectButton->Owner().SetActive(true);
}

void AchievementWidget::ShowTierIncomplete() {
    SetColor(_currentTierColorImage, _achievement->IsLastTier() ? _tierFlatPurple : _tierFlatBlue);
    SetColor(_backgroundImage, _backgroundFlatBlue);
    // The last tier sparkles even before it is reached, the others only once they are.
    SetActive(_sparkles, _achievement->IsLastTier());
}

// The row grants nothing itself. It clears the notification, hands the achievement to its
// listeners, which show the reward, and hides the button.
void AchievementWidget::HandleCollect() {
    if (!_achievement)
        return;
    AppManagers::InGameNotifications().RemoveNotification(_achievement->NotificationPath(),
                                                          UINotificationType::Generic);
    OnAchievementCollected.Raise(_achievement);
    // Hidden at once so that a second click cannot raise the event again; a later UpdateInfo
    // brings the button back if the tier still counts as completed.
    if (_collectButton)
        _collectButton->Owner().SetActive(false);
}

VORN_REFLECT(AchievementWidget, UIRecycleScrollingElement) {
    FIELDS(_targetColor, _backgroundFlatBlue, _backgroundLightBlue, _backgroundGreen, _tierFlatBlue, _tierLightBlue,
           _tierFlatPurple, _tierLightPurple, _tierGreen, _currentTierColorImage, _tierSprites, _iconAnimator,
           _sparkles, _glowFadeAnimator, _titleText, _descriptionText, _progressText, _keyRewardText, _backgroundImage,
           _glowFade, _progressBarGroup, _lootBoxTargetGroup, _currentTierIcon, _checkmark, _socialLock,
           _tierCompletedMarkers, _tierGlowMarkers, _progressBar, _collectButton, _connectButton, _notificationBadge);
}

} // namespace VORN::Tarnox
