/*
 * Builds the end panel by sorting the challenge into one of three states: elite reward to claim,
 * normal reward to claim, or nothing left. Initialize first clears what an earlier run built, then
 * unlocks the elite reward, works out the two unclaimed flags, and from them picks the visible
 * group, the rows or button handlers, and the body text. The rows and both buttons end in the same
 * callback passed in by the owner, so no claiming happens here. The body text is produced on
 * request from the stored instance and flags.
 */
#include "meta/challenges/screens/EliteChallengeOverWidget.h"

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/widgets/ChallengeHeaderScoreWidget.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/EliteChallengeInstanceData.h"
#include "records/challenges/EliteRewardTierData.h"
#include "records/challenges/RewardTierData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}
} // namespace

// ---- the panel after the end

void EliteChallengeOverWidget::Clean() {
    // The rows are objects that Initialize instantiated, so their whole owner objects are
    // destroyed and not just the widget components.
    for (const Ref<EliteChallengeTierClaimWidget>& widget : _claimEliteTierWidgets)
        if (widget)
            Destroy(&widget->Owner());
    _claimEliteTierWidgets.clear();
    // Removing the handlers here keeps a second Initialize from stacking them, which would run the
    // claim twice for one click.
    if (_startNewButton)
        _startNewButton->OnClick.RemoveAll(this);
    if (_claimOldButton)
        _claimOldButton->OnClick.RemoveAll(this);
}

void EliteChallengeOverWidget::Initialize(Shared<ChallengeInstanceData> instanceData,
                                          std::function<void()> handleClaimAllPressed, Ref<Camera> renderCamera,
                                          Ref<Transform> renderModelsRoot) {
    Clean();
    _handleClaimAllPressed = std::move(handleClaimAllPressed);
    _instanceData = std::move(instanceData);
    // A null instance ends the setup here, after the old rows and click handlers are gone.
    if (!_instanceData)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    if (_score) {
        _score->Initialize(_instanceData);
        _score->ShowPlayerScore(true);
    }
    // Must run before the unlocked tier index is read below, because that index decides the group,
    // the gold row and the text.
    challenges.TryUnlockEliteReward(*_instanceData);

    const Shared<EliteChallengeInstanceData>& elite = _instanceData->EliteChallenge;
    // The joined test comes first, so the elite data is read only for a challenge that was joined;
    // an index of -1 means that no tier is unlocked.
    _hasUnclaimedEliteChallenges = _instanceData->HasJoinedEliteChallenge() && elite->GetUnlockedTierIndex() != -1;
    const Shared<ChallengeInstanceData> related = challenges.GetChallenge(_instanceData->RelatedChallenge);
    // A reward left in the related challenge counts too, so the panel does not offer a new start
    // while either of the two still holds one.
    _hasUnclaimedNormalChallenges =
        _instanceData->HasNonAdsUnclaimedReward() || (related && related->HasNonAdsUnclaimedReward());
    // The conditions exclude each other, so exactly one group shows. Elite has priority: with both
    // kinds unclaimed, only the elite group is active.
    OptionalParts::SetActive(_groupClaimElite, _hasUnclaimedEliteChallenges);
    OptionalParts::SetActive(_groupClaimOld, !_hasUnclaimedEliteChallenges && _hasUnclaimedNormalChallenges);
    OptionalParts::SetActive(_groupStartNew, !_hasUnclaimedEliteChallenges && !_hasUnclaimedNormalChallenges);

    if (_hasUnclaimedEliteChallenges && _scrollViewContent) {
        const int unlocked = elite->GetUnlockedTierIndex();
        Ref<EliteChallengeTierClaimWidget> gold;
        // Runs from the last tier down to the first, so three tiers create EliteClaim3,
        // EliteClaim2 and EliteClaim1 in that order.
        for (int index = static_cast<int>(elite->RewardTiers.size()) - 1; index >= 0; --index) {
            // Only the unlocked tier takes the gold template. A missing template leaves out its
            // rows without stopping the others.
            const Ref<EliteChallengeTierClaimWidget>& prototype =
                index == unlocked ? _claimEliteTierWidgetGold_Template : _claimEliteTierWidgetBlue_Template;
            if (!prototype)
                continue;
            const Ref<EliteChallengeTierClaimWidget> widget = Instantiate(prototype, _scrollViewContent.Get());
            widget->Owner().SetName("EliteClaim" + std::to_string(index + 1)); // for scripts
            widget->Owner().SetActive(true);
            widget->Initialize(
                _instanceData, elite->RewardTiers[index], [this](int tier) { OnClaimEliteTier(tier); }, index,
                &GetTransform(), renderCamera, renderModelsRoot);
            _claimEliteTierWidgets.push_back(widget);
            if (index == unlocked)
                gold = widget;
        }
        if (gold && _scrollSnapping) {
            // The rows were created in this same call, so the layout is forced now; otherwise the
            // scroll could work from positions that are not yet computed.
            Canvas::ForceUpdateCanvases();
            if (const RectTransform* rect = gold->GetTransform().AsRect())
                _scrollSnapping->ScrollToElement(*rect, 0);
        }
    } else {
        // The buttons are wired only when no elite rows are built, since each row brings its own
        // claim callback.
        if (_startNewButton)
            _startNewButton->OnClick.Add(this, &EliteChallengeOverWidget::OnNewClicked);
        if (_claimOldButton)
            _claimOldButton->OnClick.Add(this, &EliteChallengeOverWidget::OnNewClicked);
    }
    // Set last because the function reads the flags worked out above.
    if (_mainBodyText)
        _mainBodyText->SetText([this] { return GetMainBodyText(); });
}

std::string EliteChallengeOverWidget::GetMainBodyText() const {
    if (!_instanceData || !_instanceData->EliteChallenge)
        return {};
    const EliteChallengeInstanceData& elite = *_instanceData->EliteChallenge;
    // Tries the cases in order: a tier waiting to be claimed, then a tier already claimed, and
    // last the score still missing for the first tier.
    if (_hasUnclaimedEliteChallenges)
        return GetBodyTextRelatedToTierScore(elite.GetUnlockedTierIndex());
    if (_instanceData->HasJoinedEliteChallenge() && elite.GetClaimedTierIndex() != -1)
        return GetBodyTextRelatedToTierScore(elite.GetClaimedTierIndex());
    const int64_t first =
        elite.RewardTiers.empty() || !elite.RewardTiers.front() ? 0 : elite.RewardTiers.front()->RequiredScore;
    // With a first tier at 500 and a current score of 420, the text speaks of 80 missing. An empty
    // list or a null first tier counts as a required score of 0.
    const int64_t missing = first - _instanceData->CurrentScore;
    // The raw number selects the plural form, while the formatted copy is what the text displays.
    return Texts().FormatPlural("ui.dailyChallenge.percentiles_notEnough", missing,
                                LocalizationExtensions::ToFormattedNumber(missing));
}

std::string EliteChallengeOverWidget::GetBodyTextRelatedToTierScore(int tierIndex) const {
    // An index outside the list, such as -1 for no tier, gives an empty text.
    if (!_instanceData || !_instanceData->EliteChallenge || tierIndex < 0 ||
        tierIndex >= std::ssize(_instanceData->EliteChallenge->RewardTiers))
        return {};
    const Shared<EliteRewardTierData>& tier = _instanceData->EliteChallenge->RewardTiers[tierIndex];
    // Tier 0 has the wording for qualifying and higher tiers the one for winning. A null tier
    // passes an empty label.
    return Texts().FormatString(
        tierIndex == 0 ? "ui.dailyChallenge.percentiles_qualify" : "ui.dailyChallenge.percentiles_win",
        LocalizationExtensions::ToFormattedNumber(_instanceData->CurrentScore), tier ? tier->Label : "");
}

void EliteChallengeOverWidget::OnNewClicked() {
    if (_handleClaimAllPressed)
        _handleClaimAllPressed();
}

void EliteChallengeOverWidget::OnClaimEliteTier(int /*index*/) {
    OnNewClicked();
}
VORN_REFLECT(EliteChallengeOverWidget, Component) {
    FIELDS(_groupClaimElite, _groupStartNew, _groupClaimOld, _claimEliteTierWidgetBlue_Template,
           _claimEliteTierWidgetGold_Template, _startNewButton, _claimOldButton, _mainBodyText, _score,
           _scrollViewContent, _scrollSnapping);
    METHOD(OnNewClicked);
}

} // namespace VORN::Tarnox
