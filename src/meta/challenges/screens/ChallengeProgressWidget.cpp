/*
 * Gives `BaseProgressWidget` its challenge data: the current challenge as progress, the manager's
 * last snapshot as the starting point, and the pictures and colours that go with them.
 * `UpdateProgressState` stores `_progressState`, and `UpdateVisibleElements` reads it to place the
 * icon, so the state has to be settled first. While enabled, the widget shows its progress again
 * after a reward is collected.
 */
#include "meta/challenges/screens/ChallengeProgressWidget.h"

#include "core/Reflect.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfo.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "meta/challenges/screens/ChallengeTierColorSchemaReceiver.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/navigation/AnalyticsNavigationContext.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {

// Remembers the icon's own parent while the icon still sits there. `UpdateVisibleElements` may
// later move it to the claim root and needs this reference to bring it back.
void ChallengeProgressWidget::OnCreate() {
    if (_challengeIcon)
        _originalIconParent = _challengeIcon->Parent();
}

void ChallengeProgressWidget::OnEnable() {
    BaseProgressWidget::OnEnable();
    if (!_challengeInstance)
        _challengeInstance = AppManagers::Challenges().GetCurrentChallenge();
    // Removing first keeps a single subscription even if the widget is enabled twice in a row;
    // otherwise one collected reward would run `ShowProgress` twice.
    AppManagers::Challenges().OnChallengeRewardCollected.RemoveAll(this);
    AppManagers::Challenges().OnChallengeRewardCollected.Add(this, &ChallengeProgressWidget::HandleRewardCollected);
}

void ChallengeProgressWidget::OnDisable() {
    AppManagers::Challenges().OnChallengeRewardCollected.RemoveAll(this);
}

BaseProgressWidget::ProgressData ChallengeProgressWidget::GetCurrentProgress() {
    return AppManagers::Challenges().GetCurrentChallenge();
}

BaseProgressWidget::ProgressData ChallengeProgressWidget::GetLastProgressSnapshot() {
    return AppManagers::Challenges().LastChallengeProgressSnapshot();
}

std::pair<int64_t, int64_t> ChallengeProgressWidget::GetProgressAndTarget(const IRewardProgress& progress,
                                                                          bool forceFill) {
    // Both numbers are passed on as they are, with nothing subtracted for tiers already passed:
    // progress 30 towards a target of 50 gives {30, 50}, and with `forceFill` {50, 50}, a full
    // bar.
    const int64_t target = progress.NextRewardTarget();
    return {forceFill ? target : progress.AbsoluteProgress(), target};
}

void ChallengeProgressWidget::UpdateProgressState(const ProgressData& progress) {
    // The cast gives null for null progress and for progress that is no `IChallengeProgress`;
    // neither can then count as completed.
    const auto* challenge = dynamic_cast<const IChallengeProgress*>(progress.get());
    // The unclaimed reward is tested before completion, so a finished challenge with a tier still
    // to collect shows as claimable. It turns to completed only once nothing is left to claim.
    if (progress && progress->HasUnclaimedReward())
        _progressState = ProgressVisualState::ClaimableReward;
    else if (challenge && challenge->IsComplete())
        _progressState = ProgressVisualState::Completed;
    else
        _progressState = ProgressVisualState::Default;
}

void ChallengeProgressWidget::UpdateVisibleElements(const ProgressData& progress) {
    BaseProgressWidget::UpdateVisibleElements(progress);
    // Each update either moves the icon to the claim root or returns it home. The comparison of
    // parents spares an icon that is already home from being attached again.
    if (_claimIconRoot && _challengeIcon) {
        if (_progressState == ProgressVisualState::ClaimableReward)
            _challengeIcon->SetParent(_claimIconRoot.Get(), false);
        else if (_originalIconParent && _challengeIcon->Parent() != _originalIconParent.Get())
            _challengeIcon->SetParent(_originalIconParent.Get(), false);
    }
    if (!_colorReceiver)
        return;
    const Shared<ChallengeInstanceData> challenge = AppManagers::Challenges().GetCurrentChallenge();
    const Shared<ChallengeUIData> ui =
        challenge ? AppManagers::Challenges().GetChallengeUIData(challenge->ChallengeID) : nullptr;
    // The receiver is called even when there is no challenge or no UI data, then with an empty
    // schema name, so the case is passed on rather than skipped.
    _colorReceiver->ApplySchema(ui ? ui->HeaderColorSchema : std::string());
}

void ChallengeProgressWidget::LoadAddressableItems() {
    BaseProgressWidget::LoadAddressableItems();
    const Shared<ChallengeInstanceData> challenge = AppManagers::Challenges().GetCurrentChallenge();
    if (!challenge || !_iconLoader)
        return;
    // Without a milestone picture of its own the bar wears the challenge's header picture, never the one that the
    // template was drawn with, which is the daily challenge's.
    const Shared<MilestoneDisplayData> display =
        AppManagers::Challenges().GetMilestoneDisplayData(challenge->ChallengeID);
    _iconLoader->Request(display && !display->ImageId.empty() ? display->ImageId
                                                              : ChallengeUIHelper::GetHeaderIconId(*challenge));
}

void ChallengeProgressWidget::Navigation() {
    ChallengeManager& challenges = AppManagers::Challenges();
    const Shared<ChallengeInstanceData> challenge = challenges.GetCurrentChallenge();
    if (!challenge)
        return;
    const Shared<ChallengeInstanceData> related = challenges.GetChallenge(challenge->RelatedChallenge);
    // The `ChallengeStateInfo` built here is the payload that `ChallengePopupSlice` reads when it
    // opens. The related challenge may be null.
    UIManager::Navigation().QueueNavigation(
        AnalyticsNavigationContext::Build(ViewConfigIds::UiGenericChallengePopupView, challenge->ChallengeID,
                                          ChallengeStateInfo::From(*challenge, related.get(), false)));
}

VORN_REFLECT(ChallengeProgressWidget, BaseProgressWidget) {
    FIELDS(_iconLoader, _challengeIcon, _claimIconRoot, _colorReceiver);
    METHOD(Navigation);
}

} // namespace VORN::Tarnox
