/*
 * Fills one leaderboard row with rank, score and, for a friend, either the progress towards the
 * next run reward or the button that collects it. BuildWidget stores the friend,
 * UpdateFriendCollect chooses between bar and button, and CollectFriendRunReward pays and then
 * chooses again. The child widgets are optional, so each is checked before use.
 */
#include "meta/social/screens/LeaderboardsScoreWidget.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "meta/social/LeaderboardsManager.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/ProgressBar.h"

#include <string>

namespace VORN::Tarnox {

void LeaderboardsScoreWidget::BuildWidget(Shared<LeaderboardMetaPlayer> metaPlayer, int position) {
    ScoreWidget::BuildWidget(metaPlayer, position);
    // The cast gives null for an entry that is not a friend, which also clears the friend left by
    // a recycled row; UpdateFriendCollect then hides both bar and button.
    _friendMetaPlayer = std::dynamic_pointer_cast<FriendMetaPlayer>(metaPlayer);
    if (_playerPositionText)
        _playerPositionText->SetText(std::to_string(position + 1));
    if (_playerScoreText)
        _playerScoreText->SetValue(metaPlayer ? metaPlayer->Highscore : 0);
    if (_collectButton)
        UpdateFriendCollect();
}

void LeaderboardsScoreWidget::SetBackgroundColor(Color backgroundColor) {
    ScoreWidget::SetBackgroundColor(backgroundColor);
    if (_positionBackground)
        _positionBackground->SetColor(backgroundColor);
}

void LeaderboardsScoreWidget::SetTextColor(Color textColor) {
    ScoreWidget::SetTextColor(textColor);
    if (_playerPositionText)
        _playerPositionText->SetColor(textColor);
}

// For a friend, the bar and the button exclude each other: readiness shows the button and hides
// the bar. The player's own row shows neither.
void LeaderboardsScoreWidget::UpdateFriendCollect() {
    if (!_friendMetaPlayer || _friendMetaPlayer->IsMe) {
        if (_playerRunProgressBar)
            _playerRunProgressBar->Owner().SetActive(false);
        if (_collectButton)
            _collectButton->SetActive(false);
        return;
    }
    const int runsNeeded = AppManagers::Leaderboards().FriendRunsNeeded();
    const bool ready = _friendMetaPlayer->IsReadyToCollect(runsNeeded);
    if (_collectButton)
        _collectButton->SetActive(ready);
    if (_playerRunProgressBar)
        _playerRunProgressBar->Owner().SetActive(!ready);
    if (ready)
        return;
    const int64_t runs = _friendMetaPlayer->RunsSinceLastCollect();
    if (_playerRunProgressBarLabel)
        _playerRunProgressBarLabel->SetText(
            AppManagers::Localization().FormatPlural(FriendRunKey, runsNeeded, runs, runsNeeded));
    // With 3 runs of 4 needed the bar stands at 0.75; the casts matter, as integer division would
    // give 0. A requirement of zero or less fills the bar instead of dividing by it.
    if (_playerRunProgressBar)
        _playerRunProgressBar->SetValueNormalized(
            runsNeeded > 0 ? static_cast<float>(runs) / static_cast<float>(runsNeeded) : 1.0f, true);
}

void LeaderboardsScoreWidget::CollectFriendRunReward() {
    // CollectFriendRun leaves the readiness check to its caller, so it is made here at the moment
    // of collecting, not taken from the button's visibility.
    if (!_friendMetaPlayer || !_friendMetaPlayer->IsReadyToCollect(AppManagers::Leaderboards().FriendRunsNeeded()))
        return;
    AppManagers::Leaderboards().CollectFriendRun(*_friendMetaPlayer);
    // The state is read anew after paying, so the row shows what the friend's remaining runs now
    // call for.
    if (_collectButton)
        UpdateFriendCollect();
}

VORN_REFLECT(LeaderboardsScoreWidget, ScoreWidget<LeaderboardMetaPlayer>) {
    FIELDS(_playerPositionText, _positionBackground, _collectButton, _playerRunProgressBar, _playerRunProgressBarLabel);
    METHODS(CollectFriendRunReward);
}

} // namespace VORN::Tarnox
