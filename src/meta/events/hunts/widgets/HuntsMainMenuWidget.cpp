/*
 * Chooses between the season hunt's group and the word hunt's on the home screen and fills in
 * their progress. Refresh runs both halves, while RefreshSeasonHunt can be called alone when only
 * the season has changed. The season's last snapshot decides whether its bar moves or just shows
 * where it stands.
 */
#include "meta/events/hunts/widgets/HuntsMainMenuWidget.h"

#include "core/Reflect.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/economy/season/SeasonHuntProgressSnapshot.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/hunts/screens/WordHuntStateWidget.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/screens/SeasonHuntProgressWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void HuntsMainMenuWidget::OnCreate() {
    if (_button)
        _button->OnClick.Add(this, &HuntsMainMenuWidget::OpenHunts);
}

void HuntsMainMenuWidget::OnDestroy() {
    if (_button)
        _button->OnClick.RemoveAll(this);
}

void HuntsMainMenuWidget::OpenHunts() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiSeasonHuntView);
}

void HuntsMainMenuWidget::Refresh() {
    RefreshSeasonHunt();
    // The word hunt's state is set even while the season's group is showing, so it is up to date
    // if the groups change over.
    if (!_wordHuntState || !AppManagers::Profiles().Current)
        return;
    _wordHuntState->SetData(AppManagers::Profiles().Current->WordHunt, &AppManagers::WordHunt().WordHuntInstance);
}

void HuntsMainMenuWidget::RefreshSeasonHunt() {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt;
    // Without a root to show, the season counts as absent. The word hunt's group takes the
    // opposite value, so the two are not switched on together.
    const bool showSeason = _seasonHuntRoot && season && season->Data;
    if (_seasonHuntRoot)
        _seasonHuntRoot->SetActive(showSeason);
    if (_wordHuntRoot)
        _wordHuntRoot->SetActive(!showSeason);
    if (!showSeason || !_seasonHuntProgress)
        return;
    // Tokens won since the last run began fill the bar from where it stood then; once shown, that is the start. A
    // snapshot that no run took has no target.
    const Shared<SeasonHuntProgressSnapshot>& before = AppManagers::SeasonHunt().LastSeasonHuntProgressSnapshot;
    // With 40 tokens in the snapshot and 55 now, the bar animates; with 55 in both, it is simply
    // shown. An expired season does not animate either.
    if (before && before->NextRewardTarget() > 0 && before->CurrentTokens() < season->CurrentTokens() &&
        !season->IsExpired) {
        _seasonHuntProgress->PrepareProgressAnimation();
        _seasonHuntProgress->AnimateProgress();
        // Taken once the animation has started, so the next refresh does not play the same gain
        // again. It may replace the snapshot that before refers to, so do not read before after
        // this call.
        AppManagers::SeasonHunt().TakeProgressSnapshot();
    } else {
        _seasonHuntProgress->ShowProgress();
    }
}

VORN_REFLECT(HuntsMainMenuWidget, Component) {
    FIELDS(_seasonHuntRoot, _seasonHuntProgress, _wordHuntRoot, _wordHuntState, _button);
}

} // namespace VORN::Tarnox
