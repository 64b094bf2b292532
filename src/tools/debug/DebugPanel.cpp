#include "tools/debug/DebugPanel.h"

#include "content/gamedata/DebugInGameSettings.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Type.h"
#include "foundation/random/RandomGen.h"
#include "foundation/settings/Settings.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/economy/DataProcessor.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "platform/FacebookSdk.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionsData.h"
#include "records/events/MissionsModel.h"
#include "records/run/RunStatus.h"
#include "runner/session/TimeScaleController.h"
#include "services/ads/AdManager.h"
#include "services/ads/library/AdData.h"
#include "tools/debug/AnimationPreviewer.h"
#include "tools/debug/DebugContentInjector.h"
#include "tools/debug/FrameRateTracker.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/Localized.h"

namespace VORN::Tarnox {
namespace {

constexpr const char* DebugVideoPlacement = "DailyVideo";
constexpr const char* ReturnToMainPlacement = "ReturnToMain";
constexpr Color GoalColor{1, 0.92f, 0.016f, 1}; ///< A mission's goal stands out in yellow.

void SetText(const Ref<TextLabel>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

const char* NameOf(Ads::AdStatus status) {
    switch (status) {
    case Ads::AdStatus::Ready: return "Ready";
    case Ads::AdStatus::Loading: return "Loading";
    case Ads::AdStatus::Playing: return "Playing";
    case Ads::AdStatus::Success: return "Success";
    case Ads::AdStatus::Failure: return "Failure";
    }
    return "Unknown";
}

const char* NameOf(Ads::ResponseStatus status) {
    switch (status) {
    case Ads::ResponseStatus::Timeout: return "Timeout";
    case Ads::ResponseStatus::Success: return "Success";
    case Ads::ResponseStatus::Cancel: return "Cancel";
    }
    return "Unknown";
}

} // namespace

void BaseDebugItem::OnCreate() {
    HideIfNeeded(ThisBuild);
}

void BaseDebugItem::HideIfNeeded(DebugItemVisibility buildType) {
    const int bits = static_cast<int>(buildType);
    if ((bits & static_cast<int>(_hideOn)) == bits)
        Owner().SetActive(false);
}

void AdManagerDebugItem::OnCreate() {
    BaseDebugItem::OnCreate();
    AppManagers::AdPlacements().PrepareInterstitials({InterstitialLocation::ReturnToMain}, nullptr);
}

void AdManagerDebugItem::Start() {
    SetText(_labelAppId, "-");
    SetText(_labelSegment, "-");
    SetActive(_userDataWarning, false);
    const bool loggedIn = Platform::FacebookSdk::Current().IsLoggedIn();
    SetActive(_toggleFacebook, loggedIn);
    SetActive(_labelFacebookLogin, !loggedIn);
}

void AdManagerDebugItem::OnEnable() {
    Ads::AdManager::Instance().OnAdImpressionSuccess.Add(this, &AdManagerDebugItem::OnImpression);
}

void AdManagerDebugItem::OnDisable() {
    Ads::AdManager::Instance().OnAdImpressionSuccess.RemoveAll(this);
    if (_rewardedVideoTokenSource)
        std::exchange(_rewardedVideoTokenSource, std::nullopt)->Cancel();
}

// Impressions are raised on the main thread here, so the label is written at once.
void AdManagerDebugItem::OnImpression(const Ads::ImpressionData& impression) {
    SetText(_lastAdapter, impression.AdNetwork);
}

void AdManagerDebugItem::SetInfo(std::string text) {
    SetText(_lastInfoAboutAds, std::move(text));
}

void AdManagerDebugItem::ValidateIntegration() {
    Ads::AdManager::Instance().ValidateIntegration();
}

void AdManagerDebugItem::TriggerInsterstitial() {
    if (!BaseInterstitialAd::IsReady(ReturnToMainPlacement))
        return SetInfo("Insterstitial Not Ready");
    SetInfo(_interstitialAd.TryShowInterstitial(ReturnToMainPlacement) ? "Insterstitial Shown"
                                                                       : "Insterstitial Not Shown");
}

void AdManagerDebugItem::TriggerRV() {
    SetInfo("RV Requested");
    if (_rewardedVideoTokenSource)
        _rewardedVideoTokenSource->Cancel();
    _rewardedVideoTokenSource.emplace();
    AppManagers::AdPlacements().RequestRewardedVideo(DebugVideoPlacement, Ads::RequestType::Multiple,
                                                     *_rewardedVideoTokenSource,
                                                     {this, &AdManagerDebugItem::OnAdResponse}, true);
}

void AdManagerDebugItem::OnAdResponse(const Ads::AdResponse& response) {
    if (response.Status != Ads::ResponseStatus::Success)
        return SetInfo(Format("RV Load Status: {0}", NameOf(response.Status)));
    Ads::AdManager& ads = Ads::AdManager::Instance();
    if (!ads.Play(ads.CreateRewardedAd(DebugVideoPlacement, this)))
        SetInfo("RV Not shown");
}

void AdManagerDebugItem::OnRewardedAdClosed(Ads::RewardedAdStatus status, const std::optional<Ads::Placement>&) {
    SetInfo(Format("RV Closed with {0}", NameOf(status)));
}

void AdManagerDebugItem::OnRewardedAdWatchFailure() {
    SetInfo("RV Failed");
}

void ActiveMissionDebugItem::OnCreate() {
    if (_progressButton)
        _progressButton->OnClick.Add(this, &ActiveMissionDebugItem::UpdateProgress);
    if (_completeButton)
        _completeButton->OnClick.Add(this, &ActiveMissionDebugItem::CompleteMission);
}

void ActiveMissionDebugItem::OnDestroy() {
    if (_progressButton)
        _progressButton->OnClick.RemoveAll(this);
    if (_completeButton)
        _completeButton->OnClick.RemoveAll(this);
}

void ActiveMissionDebugItem::UpdateDisplay(Shared<MissionEntry> data) {
    _data = std::move(data);
    Owner().SetActive(_data != nullptr);
    if (!_data)
        return;
    const MissionEntry& mission = *_data;
    if (_missionDescription) {
        const MissionData description{.Target = mission.Target, .Condition = mission.Condition, .Goal = mission.Goal};
        _missionDescription->SetText(
            [description] { return LocalizationHelper::GetMissionDescription(description, GoalColor); });
    }
    SetText(_progressLabel, Format("{0}/{1}", mission.Progress, mission.Goal));
    SetActive(_checkmark, mission.Completed);
    const bool singleRun = mission.Condition == MissionCondition::SingleRun;
    if (_progressButton)
        _progressButton->Owner().SetActive(!singleRun);
    SetActive(_disabledProgressButton, singleRun);
    for (const int step : {10000, 1000, 100, 10}) {
        if (mission.Goal > step) {
            _increment = step;
            break;
        }
    }
    SetText(_buttonLabel, Format("+{0}", _increment));
}

void ActiveMissionDebugItem::UpdateProgress() {
    if (!_data)
        return;
    MissionsManager& missions = AppManagers::Missions();
    const int progress = std::min(_data->Progress + _increment, _data->Goal);
    if (progress >= _data->Goal)
        missions.SetMissionAsCompleted(_data, MissionCompletion::Objective);
    else
        missions.SetMissionProgress(_data, progress);
    UpdateDisplay(_data);
}

void ActiveMissionDebugItem::CompleteMission() {
    if (!_data)
        return;
    AppManagers::Missions().SetMissionAsCompleted(_data, MissionCompletion::Objective);
    UpdateDisplay(_data);
}

void MissionsDebugItem::OnCreate() {
    BaseDebugItem::OnCreate();
    Refresh();
    if (_increaseSetButton)
        _increaseSetButton->OnClick.Add(this, &MissionsDebugItem::HandleIncreaseMissionSet);
    if (_maxMissionSetButton)
        _maxMissionSetButton->OnClick.Add(this, &MissionsDebugItem::HandleMaxMissionSet);
}

void MissionsDebugItem::OnDestroy() {
    if (_increaseSetButton)
        _increaseSetButton->OnClick.RemoveAll(this);
    if (_maxMissionSetButton)
        _maxMissionSetButton->OnClick.RemoveAll(this);
}

void MissionsDebugItem::Refresh() {
    const MissionsManager& missions = AppManagers::Missions();
    const int set = missions.CurrentMissionSetIndex();
    const bool belowMax = set < ScoreMultiplierManager::MaxMissionMultiplier();
    if (_maxMissionSetButton)
        _maxMissionSetButton->Owner().SetActive(belowMax);
    SetActive(_maxMissionSetDisabledButton, !belowMax);
    SetText(_missionSetLabel, Format("{0}", set + 1));
    const std::vector<Shared<MissionEntry>>& active = missions.ActiveMissions();
    for (std::size_t i = 0; i < _activeMissions.size(); ++i) {
        if (_activeMissions[i])
            _activeMissions[i]->UpdateDisplay(i < active.size() ? active[i] : nullptr);
    }
}

void MissionsDebugItem::CompleteAndSkipSet() {
    MissionsManager& missions = AppManagers::Missions();
    const std::vector<Shared<MissionEntry>> active = missions.ActiveMissions();
    for (const Shared<MissionEntry>& mission : active) {
        missions.SetMissionAsCompleted(mission, MissionCompletion::Debug);
        missions.ClaimMissionProgress(mission);
    }
    missions.SkipMissionSet();
}

void MissionsDebugItem::HandleIncreaseMissionSet() {
    CompleteAndSkipSet();
    Refresh();
}

void MissionsDebugItem::HandleMaxMissionSet() {
    const int last = ScoreMultiplierManager::MaxMissionMultiplier();
    for (int set = AppManagers::Missions().CurrentMissionSetIndex(); set < last; ++set)
        CompleteAndSkipSet();
    Refresh();
}

void AddCurrencyButton::AddCurrency() {
    AppManagers::Profiles().Current->Wallet->AddCurrency(_currencyType, _addedAmount, RewardOrigin::Default);
}

std::string MTRandomGenTest::TestIncrement() {
    constexpr int Drawn = 10000;
    MTRandomGen first(123554, 0);
    for (int i = 0; i < Drawn; ++i)
        first.NextUint();
    MTRandomGen second(first.Seed(), first.SeedIncrement());
    std::string failures;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t a = first.NextUint();
        const std::uint32_t b = second.NextUint();
        if (a != b)
            failures += Format(" Increment: {0} {1}/{2} FAIL\n", i + Drawn, a, b);
    }
    return failures.empty() ? "MTRandomGenTest.TestIncrement: SUCCESS"
                            : "MTRandomGenTest.TestIncrement: FAILED\n" + failures;
}

void DebugPanelSlice::PrepareShow() {
    Slice::PrepareShow();
    // A run goes on under a popup; the panel holds its time still, and gives back only the pause that it took.
    const RunStatus& run = AppManagers::Run();
    if (!_pausedRun && run.IsInActiveRun && !run.IsRunPaused) {
        TimeScaleController::Pause();
        _pausedRun = true;
    }
}

void DebugPanelSlice::Hide() {
    ResumeRun();
    Slice::Hide();
}

void DebugPanelSlice::Cleanup() {
    ResumeRun();
    Slice::Cleanup();
}

void DebugPanelSlice::ResumeRun() {
    if (std::exchange(_pausedRun, false))
        TimeScaleController::Resume();
}

void DebugPanelSlice::SaveFrameRateReport() {
    if (const Ref<FrameRateTracker> tracker = FrameRateTracker::Active())
        tracker->SaveReport();
}

void DebugPanelSlice::OpenAnimationPreviewer() {
    UIManager::Navigation().QueueGoBackNavigation();
    AnimationPreviewerScene::Open();
}

void DebugPanelSlice::InjectContent() {
    const size_t characters = DebugContentInjector::AddNewContentCharacters().size();
    const size_t boards = DebugContentInjector::AddNewContentBoards().size();
    const Shared<DebugInGameSettings> settings = Settings::Fetch<DebugInGameSettings>();
    if (!settings->InjectedPromotionCharacters.empty() || !settings->InjectedPromotionBoards.empty()) {
        const GameDataManager& data = GameDataManager::Instance();
        DebugContentInjector::InjectPromotions(*data.Products(), *data.Promotions());
    }
    // The pass resolves the new products and promotions and ends with the crew lists' refresh.
    DataProcessor::ProcessData();
    SetText(_selfTestLabel, Format("Injected content: {0} characters, {1} boards", characters, boards));
}

void DebugPanelSlice::RunRandomSelfTest() {
    SetText(_selfTestLabel, MTRandomGenTest::TestIncrement());
}

void DebugSettingsSlice::PrepareShow() {
    Slice::PrepareShow();
    const Shared<DebugInGameSettings> settings = Settings::Fetch<DebugInGameSettings>();
    const auto yesNo = [](bool on) { return on ? "on" : "off"; };
    const auto join = [](const std::vector<std::string>& ids) {
        std::string text;
        for (const std::string& id : ids)
            text += (text.empty() ? "" : ", ") + id;
        return text.empty() ? std::string("none") : text;
    };
    SetText(_text,
            Format("Meta: {0}\nGame data: {1}\nTutorial: {2}\nExperiment: {3}\nContent testing: {4}\n"
                   "Fallback characters: {5}\nPromoted characters: {6}\nPromoted boards: {7}",
                   EnumName(settings->MetaServer), EnumName(settings->GameDataType), EnumName(settings->TutorialState),
                   settings->Experiment.empty() ? "none" : settings->Experiment, yesNo(settings->EnableContentTesting),
                   yesNo(settings->EnableFallbackCharacters), join(settings->InjectedPromotionCharacters),
                   join(settings->InjectedPromotionBoards)));
}

VORN_FLAGS(DebugItemVisibility, None, Editor, Enterprise, AdHoc, Compat, PerfTest, Store);
VORN_REFLECT(BaseDebugItem, Component) {
    FIELD(_hideOn);
}
VORN_REFLECT(AdManagerDebugItem, BaseDebugItem) {
    FIELDS(_labelAppId, _labelSegment, _userDataWarning, _toggleFacebook, _labelFacebookLogin, _lastInfoAboutAds,
           _lastAdapter);
    METHODS(ValidateIntegration, TriggerInsterstitial, TriggerRV);
}
VORN_REFLECT(AdAdapterToggle, VORNButton) {
    FIELDS(_toggleImage, _adapter, _enableSprite, _disableSprite);
}
VORN_REFLECT(InterstitialEnableToggle, VORNButton) {
    FIELDS(_toggleImage, _enableSprite, _disableSprite);
}
VORN_REFLECT(ActiveMissionDebugItem, Component) {
    FIELDS(_missionDescription, _progressLabel, _progressButton, _disabledProgressButton, _completeButton, _buttonLabel,
           _checkmark);
    METHODS(UpdateProgress, CompleteMission);
}
VORN_REFLECT(MissionsDebugItem, BaseDebugItem) {
    FIELDS(_missionSetLabel, _increaseSetButton, _maxMissionSetButton, _maxMissionSetDisabledButton, _activeMissions);
    METHODS(HandleIncreaseMissionSet, HandleMaxMissionSet, Refresh);
}
VORN_REFLECT(AddCurrencyButton, Component) {
    FIELDS(_currencyType, _addedAmount);
    METHOD(AddCurrency);
}
VORN_REFLECT(DebugSettingsSlice, Slice) {
    FIELD(_text);
}
VORN_REFLECT(DebugPanelSlice, Slice) {
    FIELD(_selfTestLabel);
    METHODS(RunRandomSelfTest, SaveFrameRateReport, OpenAnimationPreviewer, InjectContent);
}

} // namespace VORN::Tarnox
