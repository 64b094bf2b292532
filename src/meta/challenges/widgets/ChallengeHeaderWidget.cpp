#include "meta/challenges/widgets/ChallengeHeaderWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/scene/SceneObject.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "meta/events/cities/CitiesManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "ui/UIManager.h"
#include "ui/dialogs/InfoPopupStateInfo.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/ColorReceivers.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

/// The info popup on the challenge's pages.
void ShowHowToPlay(const ChallengeInstanceData& challenge) {
    const Shared<ChallengeDataCollection> data = GameDataManager::Instance().Challenges();
    const Shared<ChallengeData> game = data ? data->GetById(challenge.ChallengeID) : nullptr;
    // Mended: a challenge without UI data has no pages; the popup then shows its title alone.
    std::vector<InfoPopupItemData> items =
        game && game->UI ? game->UI->InfoPopupItems : std::vector<InfoPopupItemData>();
    UIManager::Navigation().QueueNavigation(
        ViewConfigIds::UiInfoPopupView,
        InfoPopupStateInfo::Build(std::string(ChallengeHeaderScoreWidget::ChallengeHowToPlay),
                                  ChallengeUIHelper::GetHeaderIconId(challenge), std::move(items)));
}

} // namespace

// Header.

void ChallengeHeaderWidget::Initialize(const Shared<ChallengeInstanceData>& challengeInstance) {
    _challengeInstance = challengeInstance;
    if (_scoreWidget)
        _scoreWidget->Initialize(challengeInstance);
    _uiData =
        challengeInstance ? AppManagers::Challenges().GetChallengeUIData(challengeInstance->ChallengeID) : nullptr;
    if (_colorSchemaReceiver && _uiData && !_uiData->HeaderColorSchema.empty())
        _colorSchemaReceiver->ApplySchema(_uiData->HeaderColorSchema);
}

std::string ChallengeHeaderWidget::GetLocalizedHeadline() const {
    return _challengeInstance ? ChallengeUIHelper::GetChallengeTitle(*_challengeInstance) : std::string();
}

void ChallengeHeaderWidget::UpdateVisuals(bool showElements) {
    if (!_challengeInstance)
        return;
    const Shared<ChallengeInstanceData> challenge = _challengeInstance;
    if (_iconLoader)
        _iconLoader->Request(ChallengeUIHelper::GetHeaderIconId(*challenge));
    if (_headlineParent)
        _headlineParent->SetActive(showElements);
    if (_scoreWidget)
        _scoreWidget->ShowPlayerScore(showElements);
    if (_timeIndicator) {
        const bool running = showElements && AppManagers::Challenges().IsRunning(*challenge);
        _timeIndicator->Owner().SetActive(running);
        if (running)
            _timeIndicator->SetTargetTime(challenge->EndDate);
        _sinceTimerShown = 0;
    }
    if (!showElements)
        return;
    if (_headline)
        _headline->SetText([this] { return GetLocalizedHeadline(); });
    if (!_subTitleText)
        return;
    if (_uiData && !_uiData->HeaderSubTitleKey.empty()) {
        _subTitleText->SetText([challenge, key = _uiData->HeaderSubTitleKey] {
            return Texts().GetString(LocalizationHelper::GetChallengeKey(challenge->CurrentSetEntryID, key));
        });
        return;
    }
    _subTitleText->SetText([challenge] {
        const std::string& city = challenge->TargetCity;
        return LocalizationHelper::GetCityName(city.empty() || city == ChallengeInstanceData::DefaultCity
                                                   ? AppManagers::Cities().GetFeaturedOrBuiltIn()
                                                   : city);
    });
}

void ChallengeHeaderWidget::Update() {
    // The time indicator shows what it is told; a header on screen tells it once a second.
    if (!_timeIndicator || !_challengeInstance || !_timeIndicator->Owner().ActiveInHierarchy())
        return;
    _sinceTimerShown += Time::UnscaledDeltaTime();
    if (_sinceTimerShown < 1)
        return;
    _sinceTimerShown = 0;
    _timeIndicator->SetTargetTime(_challengeInstance->EndDate);
}

// Score.

void ChallengeHeaderScoreWidget::OnCreate() {
    if (_infoButton)
        _infoButton->OnClick.Add(this, &ChallengeHeaderScoreWidget::HandleShowOnboardingPopup);
}

void ChallengeHeaderScoreWidget::OnDestroy() {
    if (_infoButton)
        _infoButton->OnClick.RemoveAll(this);
}

void ChallengeHeaderScoreWidget::Initialize(const Shared<ChallengeInstanceData>& challengeInstance) {
    _challengeInstance = challengeInstance;
    if (!challengeInstance)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    if (challenges.ShouldShowChallengeFTUE(*challengeInstance)) {
        ShowHowToPlay(*challengeInstance);
        challenges.MarkChallengeFTUEAsSeen(*challengeInstance);
    }
    const Shared<ChallengeUIData> ui = challenges.GetChallengeUIData(challengeInstance->ChallengeID);
    if (_colorSchema && ui && !ui->HeaderColorSchema.empty())
        _colorSchema->ApplySchema(ui->HeaderColorSchema);
}

void ChallengeHeaderScoreWidget::ShowPlayerScore(bool showElements) {
    Owner().SetActive(showElements);
    if (!showElements || !_challengeInstance)
        return;
    if (_playerScore)
        _playerScore->SetValue(_challengeInstance->CurrentScore);
    if (_scoreTypeText) {
        const bool sum = _challengeInstance->SuccessBehaviour == ChallengeSuccessBehaviour::Sum;
        _scoreTypeText->SetText(
            [sum] { return Texts().GetString(sum ? "ui.challenge.totalScore" : "ui.run.highScore"); });
    }
}

void ChallengeHeaderScoreWidget::HandleShowOnboardingPopup() {
    if (_challengeInstance)
        ShowHowToPlay(*_challengeInstance);
}

VORN_REFLECT(ChallengeHeaderWidget, Component) {
    FIELDS(_iconLoader, _headlineParent, _headline, _timeIndicator, _subTitleText, _scoreWidget, _colorSchemaReceiver);
}

VORN_REFLECT(ChallengeHeaderScoreWidget, Component) {
    FIELDS(_scoreTypeText, _playerScore, _infoButton, _colorSchema);
    METHOD(HandleShowOnboardingPopup);
}

} // namespace VORN::Tarnox
