#include "meta/events/missions/screens/MissionDisplayWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/missions/screens/MissionCompletedUIFeedback.h"
#include "meta/events/missions/screens/MissionProgressUIFeedback.h"
#include "meta/events/missions/screens/MissionSwapUIFeedback.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/events/MissionsData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UIAnimatedCounting.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

constexpr const char* SkipMissionPlacement = "skipMission";

/// Progress over goal, and 1 for a goal of 0 or less, which a mission reached as soon as it began.
float Ratio(int progress, int goal) {
    return goal <= 0 ? 1.0f : std::clamp(static_cast<float>(progress) / static_cast<float>(goal), 0.0f, 1.0f);
}

MissionData DataOf(const MissionEntry& mission) {
    return {.Target = mission.Target, .Condition = mission.Condition, .Goal = mission.Goal};
}
} // namespace

void MissionDisplayWidget::InitDisplay(Shared<MissionEntry> activeMission) {
    if (!activeMission)
        return;
    _activeMission = std::move(activeMission);
    const MissionEntry& mission = *_activeMission;
    if (_description) {
        const MissionData data = DataOf(mission);
        const Color color = _missionTargetColor;
        _description->SetText([data, color] { return LocalizationHelper::GetMissionDescription(data, color); });
    }
    const Shared<MissionsData> missions = GameDataManager::Instance().Missions();
    const std::string icon = missions ? missions->GetIconId(mission.Target) : std::string();
    if (_iconRoot)
        _iconRoot->SetActive(!icon.empty());
    if (!icon.empty() && _iconLoader)
        _iconLoader->Request(icon, nullptr);
    InitButtons();
    InitProgressBar();
    InitCompletedGroups();
}

void MissionDisplayWidget::InitButtons() {
    if (!_completeMissionButton)
        return;
    if (!_isCoinButtonAttached) {
        _completeMissionButton->OnClick.Add(this, &MissionDisplayWidget::HandleCompleteMissionWithCurrency);
        _isCoinButtonAttached = true;
    }
    const bool completed = _activeMission->Completed;
    const bool withAds = !completed && AdPlacementsManager::GetAdPlacementData({SkipMissionPlacement}) &&
                         AppManagers::Missions().IsValidWithAds(_activeMission->Index);
    if (_completeWithAdsRoot)
        _completeWithAdsRoot->SetActive(withAds);
    _completeMissionButton->Owner().SetActive(!withAds && !completed);
    if (withAds && !_isAdInitialized)
        InitAdButton();
    // Without the ad placement the coin button still works, and says what it costs.
    ShowSkipPrice();
}

void MissionDisplayWidget::RefreshButtons() {
    if (_activeMission)
        InitButtons();
}

void MissionDisplayWidget::ShowSkipPrice() {
    if (_skipMissionPrice)
        _skipMissionPrice->SetPrice(AppManagers::Missions().GetMissionSkipCost(), false);
}

void MissionDisplayWidget::InitAdButton() {
    const Shared<AdPlacementData> placement = AdPlacementsManager::GetAdPlacementData({SkipMissionPlacement});
    if (!placement || !_watchAdsButton)
        return;
    _watchAdsButton->Initialize(placement, Ads::RequestType::Single);
    _watchAdsButton->OnWatchedAdSuccess.Add(this, &MissionDisplayWidget::WatchAdMissionComplete);
    _watchAdsButton->OnWatchedAdFailure.Add(this, &MissionDisplayWidget::HandleSkipWithAdsFailure);
    _watchAdsButton->OnAdRequestFailure.Add(this, &MissionDisplayWidget::HandleSkipWithAdsFailure);
    _isAdInitialized = true;
}

void MissionDisplayWidget::DismissAdRequests() {
    if (_watchAdsButton) {
        _watchAdsButton->OnWatchedAdSuccess.RemoveAll(this);
        _watchAdsButton->OnWatchedAdFailure.RemoveAll(this);
        _watchAdsButton->OnAdRequestFailure.RemoveAll(this);
    }
    _isAdInitialized = false;
}

void MissionDisplayWidget::InitProgressBar() {
    const MissionEntry& mission = *_activeMission;
    if (_progressBar)
        _progressBar->SetValueNormalized(Ratio(mission.ClaimedProgress, mission.Goal), true);
    if (_progressText)
        _progressText->SetText(
            Format(_feedbackConfig.ProgressFormat, std::min(mission.ClaimedProgress, mission.Goal), mission.Goal));
}

void MissionDisplayWidget::InitCompletedGroups() {
    const MissionEntry& mission = *_activeMission;
    // A mission completed since the player last looked shows its completed look without the stamp and the tick, which
    // the panel's completed step then brings in.
    if (_inProgressGroupRoot)
        _inProgressGroupRoot->SetActive(!mission.Completed);
    if (_completedGroupRoot)
        _completedGroupRoot->SetActive(mission.Completed);
    if (_checkmark)
        _checkmark->SetActive(mission.CompletedAndClaimed());
    if (_completedText) {
        _completedText->SetActive(mission.CompletedAndClaimed());
        _completedText->GetTransform().SetLocalScale(Vec3(1));
    }
}

void MissionDisplayWidget::TerminateDisplay() {
    DismissAdRequests();
    if (_completeMissionButton)
        _completeMissionButton->OnClick.RemoveAll(this);
    _isCoinButtonAttached = false;
    if (_progressBar)
        _progressBar->RestoreColor();
}

void MissionDisplayWidget::HandleCompleteMissionWithCurrency() {
    if (!_activeMission)
        return;
    MissionsManager& missions = AppManagers::Missions();
    const int index = _activeMission->Index;
    // The row holds a copy: the live mission decides, so that a second tap is not charged again, and a row left over
    // from a set that has since changed skips nothing.
    const auto liveMission = [&missions, index, shown = _activeMission] {
        const auto& set = missions.ActiveMissions();
        const Shared<MissionEntry> live = index >= 0 && index < std::ssize(set) ? set[index] : nullptr;
        return live && !live->Completed && live->Target == shown->Target && live->Condition == shown->Condition &&
                       live->Goal == shown->Goal
                   ? live
                   : nullptr;
    };
    const Shared<MissionEntry> live = liveMission();
    if (!live)
        return;
    AppManagers::Shop().Pay(
        {.Price = missions.GetMissionSkipCost(),
         .Origin = live->Target == MissionTarget::SpendCoins ? RewardOrigin::MissionSkip : RewardOrigin::Default,
         .CanHappen = [&] { return liveMission() != nullptr; },
         .Act =
             [&] {
                 missions.SetMissionAsPurchased(index);
                 RaiseSkipped();
                 OnMissionStateChanged.Raise();
             },
         .Shortfall = {.Show = true,
                       .Closed = Delegate<bool>(this, &MissionDisplayWidget::HandlePurchaseFlowComplete)}});
}

void MissionDisplayWidget::HandlePurchaseFlowComplete(bool /*purchased*/) {
    // Whatever was bought, the mission is not skipped by it: the player taps again.
    AppManagers::Shop().DismissShortfallOffer(true);
}

void MissionDisplayWidget::WatchAdMissionComplete() {
    DismissAdRequests();
    if (!_activeMission)
        return;
    AppManagers::Missions().SetMissionAsCompletedByAds(_activeMission->Index);
    RaiseSkipped();
    OnMissionStateChanged.Raise();
}

void MissionDisplayWidget::RaiseSkipped() const {
    if (const Ref<SystemProvider> provider = SystemProvider::Instance())
        if (const auto library = provider->GetSystem<LegacyEventLibrary>(); library && library->SkipMissionEvent)
            library->SkipMissionEvent->Raise();
}

void MissionDisplayWidget::HandleSkipWithAdsFailure() {
    if (_completeWithAdsRoot)
        _completeWithAdsRoot->SetActive(false);
    if (_completeMissionButton)
        _completeMissionButton->Owner().SetActive(true);
    ShowSkipPrice();
}

Shared<UIEnqueueFeedback> MissionDisplayWidget::TryGetProgressEnqueueFeedback() {
    if (!_activeMission || _activeMission->Claimed())
        return nullptr;
    return New<MissionProgressUIFeedback>(this, _activeMission);
}

Shared<UIEnqueueFeedback> MissionDisplayWidget::TryGetCompletedEnqueueFeedback() {
    if (!_activeMission || !_activeMission->Completed || _activeMission->Claimed())
        return nullptr;
    return New<MissionCompletedUIFeedback>(this);
}

Shared<UIEnqueueFeedback> MissionDisplayWidget::TryGetSwapEnqueueFeedback(Shared<MissionEntry> data,
                                                                          std::function<void()> callback) {
    if (!_activeMission)
        return nullptr;
    return New<MissionSwapUIFeedback>(this, std::move(data), std::move(callback));
}

VORN_REFLECT(MissionDisplayWidget, Component) {
    FIELDS(_description, _progressBar, _progressText, _missionTargetColor, _completeWithAdsRoot, _watchAdsButton,
           _completeMissionButton, _skipMissionPrice, _iconRoot, _iconLoader, _inProgressGroupRoot, _completedGroupRoot,
           _checkmark, _completedText, _feedbackConfig);
}

} // namespace VORN::Tarnox
