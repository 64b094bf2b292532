#include "meta/events/missions/screens/MissionStatusOverview.h"

#include "core/Reflect.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/missions/screens/MissionDisplayWidget.h"
#include "meta/multipliers/FlyingScoreMultiplierUIFeedback.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/ShowLootboxViewUIFeedback.h"
#include "meta/rewards/ShowRewardViewUIFeedback.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/shared/firsttime/ShowFTUEItemUIFeedback.h"
#include "meta/store/ModularRewardWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

MissionsModel* Model() {
    const auto& profile = AppManagers::Profiles().Current;
    return profile ? profile->Missions.get() : nullptr;
}
} // namespace

// The panel.

void MissionStatusOverview::OnCreate() {
    _maxMissionSet = ScoreMultiplierManager::MaxMissionMultiplier();
    Listen(true);
}

void MissionStatusOverview::OnEnable() {
    TabbedPanel::OnEnable();
    Listen(true);
}

void MissionStatusOverview::Listen(bool listen) {
    if (listen == _isListening)
        return;
    _isListening = listen;
    if (listen) {
        if (_infoButton)
            _infoButton->OnClick.Add(this, &MissionStatusOverview::HandleShowInfoPopup);
        _feedbackQueue.OnDone.Add(this, &MissionStatusOverview::HandleFeedbackDone);
    } else {
        if (_infoButton)
            _infoButton->OnClick.RemoveAll(this);
        _feedbackQueue.OnDone.RemoveAll(this);
    }
}

void MissionStatusOverview::UpdatePanel() {
    // Coming back from a popup that the animations opened: they go on, on the rows that they started with.
    if (_isFeedbackQueueExecuting)
        return;
    Listen(true);
    Prepare();
    StopShowing();
    _showRoutine = StartRoutine(DoShow());
}

void MissionStatusOverview::StopShowing() {
    if (_showRoutine)
        StopRoutine(*_showRoutine);
    _showRoutine.reset();
}

void MissionStatusOverview::RefreshPanel() {
    if (_isFeedbackQueueExecuting)
        return;
    _feedbackQueue.Clear();
    Init();
    UpdateHeader(_missionsStateSnapshot->CurrentMissionSet + 1);
    ExecuteFeedback();
}

void MissionStatusOverview::Prepare() {
    ActiveMissionsSnapshot snapshot = AppManagers::Missions().GetStateSnapshot();
    if (!_missionsStateSnapshot || _missionsStateSnapshot->CurrentMissionSet <= snapshot.CurrentMissionSet)
        _missionsStateSnapshot = std::move(snapshot);
    InitDisplay();
}

void MissionStatusOverview::InitDisplay() {
    UpdateHeader(_missionsStateSnapshot->CurrentMissionSet + 1);
    const auto& entries = _missionsStateSnapshot->MissionEntries;
    for (int i = 0; i < std::ssize(_missionDisplays); ++i) {
        const Ref<MissionDisplayWidget>& row = _missionDisplays[i];
        // A set shorter than the rows leaves the spare ones hidden.
        row->Owner().SetActive(i < std::ssize(entries));
        if (i >= std::ssize(entries))
            continue;
        row->InitDisplay(entries[i]);
        row->OnMissionStateChanged.RemoveAll(this);
        row->OnMissionStateChanged.Add(this, &MissionStatusOverview::RefreshPanel);
    }
}

void MissionStatusOverview::Init() {
    _missionsStateSnapshot = AppManagers::Missions().GetStateSnapshot();
    ProcessState();
    InitDisplay();
    PrepareUIFeedback();
}

void MissionStatusOverview::ProcessState() {
    MissionsManager& missions = AppManagers::Missions();
    _isProgressClaimed = missions.TryClaimSetProgress(MissionCompletion::Objective, _placementType);
    _isSetUpdated = missions.TryUpdateMissionSet();
}

Routine MissionStatusOverview::DoShow() {
    if (_inputBlocker)
        _inputBlocker->SetActive(true);
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    if (_inputBlocker)
        _inputBlocker->SetActive(false);
    _showRoutine.reset();
    Process();
}

void MissionStatusOverview::Process() {
    _isSetUpdated = false;
    ProcessState();
    PrepareUIFeedback();
    ExecuteFeedback();
}

void MissionStatusOverview::PrepareUIFeedback() {
    const MissionsModel* model = Model();
    if (_showInfoPopup && model && !model->HasVisitedMissionsScreen && _ftueMissionsItem) {
        const auto data = New<StateInfoWithCallbacks>();
        data->OnOpen.Add(this, &MissionStatusOverview::HandleOnBoardingShown);
        _feedbackQueue.Enqueue(New<ShowFTUEItemUIFeedback>(data, _ftueMissionsItem, true));
    }
    const auto& entries = _missionsStateSnapshot->MissionEntries;
    const auto rows = std::min(std::ssize(_missionDisplays), std::ssize(entries));
    if (_isProgressClaimed) {
        for (int i = 0; i < rows; ++i) {
            if (auto step = _missionDisplays[i]->TryGetProgressEnqueueFeedback())
                _feedbackQueue.Enqueue(std::move(step));
            if (auto step = _missionDisplays[i]->TryGetCompletedEnqueueFeedback())
                _feedbackQueue.Enqueue(std::move(step));
        }
    }
    const MissionsManager& missions = AppManagers::Missions();
    const int snapshotSet = _missionsStateSnapshot->CurrentMissionSet;
    if (_showFlyingMultiplier && _isSetUpdated && snapshotSet != missions.CurrentMissionSetIndex() &&
        snapshotSet < _maxMissionSet - 1)
        _feedbackQueue.Enqueue(
            New<FlyingScoreMultiplierUIFeedback>(ScoreMultiplierType::PermanentMissionSetMultiplier, 1));
    if (_showRewardFlow && _isSetUpdated && _missionsStateSnapshot->Reward)
        _feedbackQueue.Enqueue(New<ShowRewardViewUIFeedback>(RewardList{_missionsStateSnapshot->Reward}));
    if (_showSetTransition && _isSetUpdated) {
        const auto& next = missions.ActiveMissions();
        // Rows beyond the new set's missions are hidden once the swap is over; a longer set shows only its first rows.
        const auto swaps = std::min(rows, std::ssize(next));
        for (int i = 0; i < swaps; ++i) {
            const bool last = i == swaps - 1;
            std::function<void()> done;
            if (last)
                done = [this, count = std::ssize(next)] {
                    UpdateHeader(AppManagers::Missions().CurrentMissionSetIndex() + 1);
                    for (int row = 0; row < std::ssize(_missionDisplays); ++row)
                        _missionDisplays[row]->Owner().SetActive(row < count);
                };
            if (auto step = _missionDisplays[i]->TryGetSwapEnqueueFeedback(next[i]->Clone(), std::move(done)))
                _feedbackQueue.Enqueue(std::move(step));
        }
    }
}

void MissionStatusOverview::ExecuteFeedback() {
    OnFeedbackStarted.Raise();
    if (_inputBlocker)
        _inputBlocker->SetActive(true);
    _isFeedbackQueueExecuting = true;
    _feedbackQueue.Execute();
}

void MissionStatusOverview::HandleFeedbackDone() {
    // Opening the panel may have chosen the mission on offer for an ad, after the rows were laid out.
    for (const Ref<MissionDisplayWidget>& row : _missionDisplays)
        if (row->Owner().ActiveSelf())
            row->RefreshButtons();
    if (_inputBlocker)
        _inputBlocker->SetActive(false);
    _isFeedbackQueueExecuting = false;
    OnFeedbackDone.Raise();
}

void MissionStatusOverview::UpdateHeader(int setNumber) {
    const int maxSet = _maxMissionSet;
    if (_subTitleText)
        _subTitleText->SetKey(setNumber >= maxSet ? SubTitleBonusKey : SubTitleKey);
    const int multiplier = std::min(setNumber, maxSet);
    const bool atMaximum = multiplier >= maxSet;
    if (_scoreMultiplierIconRoot)
        _scoreMultiplierIconRoot->SetActive(!atMaximum);
    // The reward of the set that is current now; none once the sets have run out.
    const Shared<RewardItemData> reward = AppManagers::Missions().CurrentReward();
    if (_bonusRewardWidget) {
        _bonusRewardWidget->Owner().SetActive(atMaximum && reward);
        if (atMaximum && reward)
            _bonusRewardWidget->SetData(*reward);
    }
    if (_headerText)
        _headerText->SetText(
            [setNumber] { return Format(AppManagers::Localization().GetString(TitleKey), setNumber); });
    if (_currentMultiplierText) {
        const std::string count = Format("{0}/{1}", multiplier, maxSet);
        _currentMultiplierText->SetText(
            [count] { return Format(AppManagers::Localization().GetString(ScoreMultiplierKey), count); });
    }
}

void MissionStatusOverview::HandleShowInfoPopup() {
    if (_ftueMissionsItem)
        _ftueMissionsItem->ShowPopup(nullptr);
    HandleOnBoardingShown();
}

void MissionStatusOverview::HandleOnBoardingShown() {
    if (MissionsModel* model = Model())
        model->SetHasVisitedMissionsScreen(true);
}

void MissionStatusOverview::PrepareHide() {
    _feedbackQueue.Clear();
    _isFeedbackQueueExecuting = false;
    StopShowing();
    for (const Ref<MissionDisplayWidget>& row : _missionDisplays) {
        row->TerminateDisplay();
        row->OnMissionStateChanged.RemoveAll(this);
    }
    Listen(false);
}

VORN_REFLECT(MissionStatusOverview, TabbedPanel) {
    FIELDS(_showInfoPopup, _showFlyingMultiplier, _showRewardFlow, _showSetTransition, _headerText,
           _currentMultiplierText, _subTitleText, _scoreMultiplierIconRoot, _bonusRewardWidget, _missionDisplays,
           _infoButton, _ftueMissionsItem, _inputBlocker, _placementType);
    METHOD(UpdatePanel);
}

} // namespace VORN::Tarnox
