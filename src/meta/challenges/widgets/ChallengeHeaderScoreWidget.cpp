/*
 * Shows a challenge's score with its caption and opens the popup that explains the challenge. The
 * popup opens either by itself from Initialize or from the info button, and both ways go through
 * ShowHowToPlay. Initialize must run first, because the score and the button work from the
 * instance it stores.
 */
#include "meta/challenges/widgets/ChallengeHeaderScoreWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "meta/events/cities/CitiesManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "ui/UIManager.h"
#include "ui/dialogs/InfoPopupStateInfo.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/ChallengeHeaderScoreWidgetColorSchemaReceiver.h"
#include "ui/text/NumberLocalized.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

/// The info popup on the challenge's pages.
void ShowHowToPlay(const ChallengeInstanceData& challenge) {
    // The instance carries only the id; the pages belong to the challenge's definition in the game
    // data, which may not be there.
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

// Score.

void ChallengeHeaderScoreWidget::OnCreate() {
    if (_infoButton)
        _infoButton->OnClick.Add(this, &ChallengeHeaderScoreWidget::HandleShowOnboardingPopup);
}

void ChallengeHeaderScoreWidget::OnDestroy() {
    // Pairs with OnCreate, so the button keeps no handler pointing at a destroyed widget.
    if (_infoButton)
        _infoButton->OnClick.RemoveAll(this);
}

void ChallengeHeaderScoreWidget::Initialize(const Shared<ChallengeInstanceData>& challengeInstance) {
    // Stored before the null check: a null drops the previous challenge, after which the button
    // and the score do nothing.
    _challengeInstance = challengeInstance;
    if (!challengeInstance)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    // Asking, showing and marking go together. Without the mark, the next Initialize for this
    // challenge would queue the popup again.
    if (challenges.ShouldShowChallengeFTUE(*challengeInstance)) {
        ShowHowToPlay(*challengeInstance);
        challenges.MarkChallengeFTUEAsSeen(*challengeInstance);
    }
    const Shared<ChallengeUIData> ui = challenges.GetChallengeUIData(challengeInstance->ChallengeID);
    if (_colorSchema && ui && !ui->HeaderColorSchema.empty())
        _colorSchema->ApplySchema(ui->HeaderColorSchema);
}

void ChallengeHeaderScoreWidget::ShowPlayerScore(bool showElements) {
    // The widget's object is switched even without a challenge; only the texts below need one.
    Owner().SetActive(showElements);
    if (!showElements || !_challengeInstance)
        return;
    // The score is handed over as a number, so a later change of CurrentScore shows only after
    // another call.
    if (_playerScore)
        _playerScore->SetValue(_challengeInstance->CurrentScore);
    if (_scoreTypeText) {
        // Only Sum gets the total caption; any other behaviour reads as a high score. The lambda
        // holds just this flag, so it does not depend on the instance, and it looks the text up
        // whenever it is run.
        const bool sum = _challengeInstance->SuccessBehaviour == ChallengeSuccessBehaviour::Sum;
        _scoreTypeText->SetText(
            [sum] { return Texts().GetString(sum ? "ui.challenge.totalScore" : "ui.run.highScore"); });
    }
}

void ChallengeHeaderScoreWidget::HandleShowOnboardingPopup() {
    if (_challengeInstance)
        ShowHowToPlay(*_challengeInstance);
}

VORN_REFLECT(ChallengeHeaderScoreWidget, Component) {
    FIELDS(_scoreTypeText, _playerScore, _infoButton, _colorSchema);
    METHOD(HandleShowOnboardingPopup);
}

} // namespace VORN::Tarnox
