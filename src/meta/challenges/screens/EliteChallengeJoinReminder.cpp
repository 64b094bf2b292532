/*
 * Polls the list's scroll position every frame and shows or hides one tooltip by it. Two gates
 * come before the poll: a countdown that pauses it after Setup and after a tap, and a flag that
 * ends it once the challenge turns out not to be eligible. The stored tooltip id doubles as the
 * shown state, with -1 for none, so each path that hides the tooltip goes through HideTooltip.
 */
#include "meta/challenges/screens/EliteChallengeJoinReminder.h"

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/base/tooltips/GenericCallbackTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// ---- join reminder

void EliteChallengeJoinReminder::Setup(Shared<ChallengeInstanceData> challengeInstance,
                                       Ref<ScrollListSnapping> scrollSnapping, Ref<Transform> anchorPoint,
                                       Ref<Transform> tooltipContainer) {
    // Scroll positions during the first half second after setup are ignored.
    _tooltipScrollWait = 0.5f;
    _challengeInstance = std::move(challengeInstance);
    _scrollSnapping = std::move(scrollSnapping);
    _anchorPoint = std::move(anchorPoint);
    _tooltipContainer = std::move(tooltipContainer);
    _eliteTooltipId = -1;
    _updateCheck = true;
}

void EliteChallengeJoinReminder::Update() {
    if (_tooltipScrollWait >= 0) {
        _tooltipScrollWait -= Time::UnscaledDeltaTime();
        return;
    }
    if (!_updateCheck || !_scrollSnapping)
        return;
    const float position = _scrollSnapping->GetNormalizedPos();
    // Position 1 is the header's end of the list. At 0.5 the tooltip appears and at 0.9 it goes;
    // at exactly 0 neither branch runs, so a tooltip already up stays and a hidden one stays
    // hidden.
    if (position > 0 && position < 0.8f && !IsShowingTooltip()) {
        // A status other than eligible stops the checks until the next Setup. This happens only
        // while no tooltip is up, so one that is showing can still be hidden by Update.
        if (_challengeInstance &&
            AppManagers::Challenges().GetEliteChallengeStatus(*_challengeInstance) == EliteChallengeStatus::Eligible)
            ShowTooltip();
        else
            _updateCheck = false;
    } else if (position >= 0.8f && IsShowingTooltip()) {
        HideTooltip();
    }
}

void EliteChallengeJoinReminder::ShowTooltip() {
    if (!_anchorPoint || !_tooltipContainer)
        return;
    _eliteTooltipId = AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::EliteChallenge, *_anchorPoint, *_tooltipContainer,
        GenericCallbackTooltip::CreateData({this, &EliteChallengeJoinReminder::OnTooltipClicked}));
}

void EliteChallengeJoinReminder::OnTooltipClicked() {
    // The pause lasts as long as the scroll below. Without it, Update would bring the tooltip back
    // while the list is still passing through positions under 0.8.
    _tooltipScrollWait = 0.85f;
    if (_scrollSnapping)
        _scrollSnapping->DOScroll(1, 0.85f);
    HideTooltip();
}

void EliteChallengeJoinReminder::HideTooltip() {
    if (_eliteTooltipId == -1)
        return;
    // The id is reset before the manager is called, so a nested HideTooltip would return early
    // instead of hiding the same id twice.
    AppManagers::Tooltips().HideTooltip(std::exchange(_eliteTooltipId, -1));
}

void EliteChallengeJoinReminder::OnDestroy() {
    // The tooltip's callback is bound to this component, so the tooltip must not outlive it.
    HideTooltip();
}
VORN_REFLECT(EliteChallengeJoinReminder, Component) {}

} // namespace VORN::Tarnox
