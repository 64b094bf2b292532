/*
 * Draws a challenge's banner in two steps: Initialize stores the challenge with its UI data and
 * applies the colours, then UpdateVisuals fills the parts from what was stored. The score part is
 * a widget of its own, driven through the same two steps. Between refreshes Update keeps the time
 * indicator current. Without a challenge, UpdateVisuals and Update return early.
 */
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/scene/SceneObject.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "meta/challenges/widgets/ChallengeHeaderScoreWidget.h"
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
#include "ui/schemas/ChallengeHeaderScoreWidgetColorSchemaReceiver.h"
#include "ui/schemas/ChallengeHeaderWidgetColorSchemaReceiver.h"
#include "ui/text/NumberLocalized.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}
} // namespace

// Header.

void ChallengeHeaderWidget::Initialize(const Shared<ChallengeInstanceData>& challengeInstance) {
    _challengeInstance = challengeInstance;
    // A null is passed on too, so both widgets let go of the old challenge together.
    if (_scoreWidget)
        _scoreWidget->Initialize(challengeInstance);
    // Replaced on every call, null included, so UpdateVisuals cannot pair a new challenge with the
    // previous one's sub-title key.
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
    // The sub-title lambdas below capture this copy: it keeps the instance alive for them and ties
    // them to it even after Initialize stores another. The headline's lambda reads the member
    // instead.
    const Shared<ChallengeInstanceData> challenge = _challengeInstance;
    if (_iconLoader)
        _iconLoader->Request(ChallengeUIHelper::GetHeaderIconId(*challenge));
    if (_headlineParent)
        _headlineParent->SetActive(showElements);
    if (_scoreWidget)
        _scoreWidget->ShowPlayerScore(showElements);
    if (_timeIndicator) {
        // An indicator switched off here also stops Update, which checks that it is active.
        const bool running = showElements && AppManagers::Challenges().IsRunning(*challenge);
        _timeIndicator->Owner().SetActive(running);
        if (running)
            _timeIndicator->SetTargetTime(challenge->EndDate);
        // The indicator has just been told the end date, so the second starts over.
        _sinceTimerShown = 0;
    }
    if (!showElements)
        return;
    if (_headline)
        _headline->SetText([this] { return GetLocalizedHeadline(); });
    if (!_subTitleText)
        return;
    // A sub-title from the game data wins over the city. Its key is combined with the challenge's
    // current set entry, and the return below keeps the city from overwriting it.
    if (_uiData && !_uiData->HeaderSubTitleKey.empty()) {
        _subTitleText->SetText([challenge, key = _uiData->HeaderSubTitleKey] {
            return Texts().GetString(LocalizationHelper::GetChallengeKey(challenge->CurrentSetEntryID, key));
        });
        return;
    }
    // An empty or default target city stands for the featured one, which is looked up whenever the
    // text is produced rather than fixed here.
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
    // Unscaled time keeps the timer going while game time is slowed or stopped. With frames of 0.4
    // seconds the sum runs 0.4, 0.8, 1.2; the third frame updates the indicator and the count
    // restarts at 0, dropping the extra 0.2.
    _sinceTimerShown += Time::UnscaledDeltaTime();
    if (_sinceTimerShown < 1)
        return;
    _sinceTimerShown = 0;
    _timeIndicator->SetTargetTime(_challengeInstance->EndDate);
}

VORN_REFLECT(ChallengeHeaderWidget, Component) {
    FIELDS(_iconLoader, _headlineParent, _headline, _timeIndicator, _subTitleText, _scoreWidget, _colorSchemaReceiver);
}

} // namespace VORN::Tarnox
