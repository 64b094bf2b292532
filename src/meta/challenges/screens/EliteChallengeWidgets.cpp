/*
 * Drives the elite part of a challenge from the invitation to join through to the claim after the
 * end. The header picks a look from the elite status and joins on a tap, the expander grows the
 * room for the tiers, and the reminder polls the scroll position to show or hide its tooltip. Tier
 * entries build their texts from the tier index and the elite record, and the claim variant
 * replaces some of those texts through virtual calls. The panel for an ended challenge unlocks the
 * reward first, then chooses a button group, creates the claim entries and sends their taps to one
 * shared callback.
 */
#include "meta/challenges/screens/EliteChallengeWidgets.h"

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/signals/EventChannel.h"
#include "meta/base/tooltips/GenericTooltips.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "records/AppManagers.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/scrolling/ScrollHelpers.h"
#include "ui/text/Localized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

bool IsOnline() {
    return Network::NetworkConnectionListener::Instance().IsInternetAvailable();
}

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

} // namespace

// ---- header

void EliteChallengeHeaderWidget::OnCreate() {
    // The subscription is made once per widget and not in Initialize, so a repeated Initialize
    // does not add a second handler.
    if (_enterButton)
        _enterButton->OnClick.Add(this, &EliteChallengeHeaderWidget::OnEnteredClicked);
    Network::NetworkConnectionListener::Instance().InternetAvailabilityChanged.Add(
        this, &EliteChallengeHeaderWidget::OnNetworkChanged);
}

// Takes back both subscriptions of OnCreate. The network listener is a shared instance that this
// widget does not own, so its handler has to be removed explicitly.
void EliteChallengeHeaderWidget::OnDestroy() {
    if (_enterButton)
        _enterButton->OnClick.RemoveAll(this);
    Network::NetworkConnectionListener::Instance().InternetAvailabilityChanged.RemoveAll(this);
}

void EliteChallengeHeaderWidget::Initialize(Shared<ChallengeInstanceData> challenge, std::function<void()> onEntered) {
    _challenge = std::move(challenge);
    _enterCallback = std::move(onEntered);
    // A null challenge counts as ineligible, so the status is never asked for without an instance.
    const EliteChallengeStatus status =
        _challenge ? AppManagers::Challenges().GetEliteChallengeStatus(*_challenge) : EliteChallengeStatus::Ineligible;
    OptionalParts::SetActive(_ineligibleGroup, status == EliteChallengeStatus::Ineligible);
    OptionalParts::SetActive(_eligibleGroup, status == EliteChallengeStatus::Eligible);
    OptionalParts::SetActive(_joinedGroup, status == EliteChallengeStatus::Joined);
    // The text is handed over as a function that reads _challenge when it is called, not as a
    // finished string.
    if (_ineligibleText)
        _ineligibleText->SetText([this] { return GetIneligibleText(); });
    // The event reports changes from now on, so the present state has to be applied by hand once.
    OnNetworkChanged(IsOnline());
}

std::string EliteChallengeHeaderWidget::GetIneligibleText() const {
    // Without a challenge the number shown is -1, the same fallback that keeps the manager from
    // being called with nothing.
    const int required = _challenge ? AppManagers::Challenges().GetRequiredEliteScore(*_challenge) : -1;
    return Texts().FormatString("ui.dailyChallenge.percentiles_requirements",
                                LocalizationExtensions::ToFormattedNumber(required));
}

// Sets the online and offline parts of both the eligible and the joined group, whichever group is
// visible. When a join later swaps the groups, the joined one already has the right look.
void EliteChallengeHeaderWidget::OnNetworkChanged(bool hasNetwork) {
    OptionalParts::SetActive(_eligibleHasNetwork, hasNetwork);
    OptionalParts::SetActive(_eligibleNoNetwork, !hasNetwork);
    OptionalParts::SetActive(_joinedHasNetwork, hasNetwork);
    OptionalParts::SetActive(_joinedNoNetwork, !hasNetwork);
}

void EliteChallengeHeaderWidget::OnEnteredClicked() {
    // The connection is checked before the joined state, so an offline tap gives the warning even
    // if the player has already joined.
    if (!IsOnline()) {
        if (_userWarningEvent)
            _userWarningEvent->Raise(
                UserWarning{Texts().GetString(ConnectionErrorKey), Texts().GetString(CheckSettingsKey), {}});
        return;
    }
    // A second tap after a successful join ends here, so neither the join nor the callback runs
    // twice.
    if (!_challenge || _challenge->HasJoinedEliteChallenge())
        return;
    AppManagers::Challenges().JoinEliteChallenges(_challenge);
    if (_enterButton)
        _enterButton->SetIsDisabled(true);
    // The callback runs while the eligible group is still the active one; the swap to the joined
    // look follows it and does not read the status again.
    if (_enterCallback)
        _enterCallback();
    OptionalParts::SetActive(_eligibleGroup, false);
    OptionalParts::SetActive(_joinedGroup, true);
}

// ---- expander

void EliteChallengeExpander::Setup(int tierCount, Ref<ScrollListSnapping> scrollRect) {
    _tierCount = tierCount;
    _scrollRect = std::move(scrollRect);
}

// The full height of the opened section. With a description of 100, entries of 50 and 4 tiers it
// is 100 + 50 * 4 = 300.
float EliteChallengeExpander::Height() const {
    return _descriptionSize + _widgetSize * static_cast<float>(_tierCount);
}

void EliteChallengeExpander::Apply(float value) {
    _value = value;
    // The curve turns linear progress into a share of the height. If it gives 0.5 for a full
    // height of 300, the minimum height becomes 150.
    const float share = _animation.IsEmpty() ? value : _animation.Evaluate(value);
    if (_layout)
        _layout->SetMinHeight(share * Height());
    // Changing the height of the content shifts a normalized position, so the one saved at the
    // start is written back on every step.
    if (_scrollRect)
        _scrollRect->SetScrollPos(_startScrollPos);
}

void EliteChallengeExpander::Expand() {
    // A running opening is stopped first; otherwise two tweens would write the height and the
    // scroll position in turn.
    Tween::KillAll(*this);
    // Has to be read before Apply(0), which changes the height and already writes this position
    // back.
    _startScrollPos = _scrollRect ? _scrollRect->GetNormalizedPos() : 0;
    Apply(0);
    if (_expandTime <= 0)
        return Apply(1);
    // Unscaled progress keeps the opening going at its normal speed when game time is slowed or
    // paused.
    Tween::Progress(*this, _expandTime, [this](float value) { Apply(value); }).SetUnscaled();
}

// ---- join reminder

void EliteChallengeJoinReminder::Setup(Shared<ChallengeInstanceData> challengeInstance,
                                       Ref<ScrollListSnapping> scrollSnapping, Ref<Transform> anchorPoint,
                                       Ref<Transform> tooltipContainer) {
    // Holds the first check back for a moment after setup. With frames of 0.2 seconds the wait
    // goes 0.5, 0.3, 0.1, -0.1, and the fourth Update is the first to look at the scroll position.
    _tooltipScrollWait = 0.5f;
    _challengeInstance = std::move(challengeInstance);
    _scrollSnapping = std::move(scrollSnapping);
    _anchorPoint = std::move(anchorPoint);
    _tooltipContainer = std::move(tooltipContainer);
    _eliteTooltipId = -1;
    _updateCheck = true;
}

// Works by polling: first the wait runs out, then the scroll position decides. Strictly between 0
// and 0.8 the tooltip may appear, and from 0.8 up it is hidden. At exactly 0 no new one is shown,
// but one already open stays.
void EliteChallengeJoinReminder::Update() {
    if (_tooltipScrollWait >= 0) {
        _tooltipScrollWait -= Time::UnscaledDeltaTime();
        return;
    }
    if (!_updateCheck || !_scrollSnapping)
        return;
    const float position = _scrollSnapping->GetNormalizedPos();
    if (position > 0 && position < 0.8f && !IsShowingTooltip()) {
        // The status is asked for only when a tooltip is about to be shown. If the player is not
        // eligible at that point, polling stops until the next Setup, so a later change of status
        // is not noticed.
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
    // With no anchor or container the id stays -1, so the reminder still counts as not showing.
    if (!_anchorPoint || !_tooltipContainer)
        return;
    _eliteTooltipId = AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::EliteChallenge, *_anchorPoint, *_tooltipContainer,
        GenericCallbackTooltip::CreateData({this, &EliteChallengeJoinReminder::OnTooltipClicked}));
}

void EliteChallengeJoinReminder::OnTooltipClicked() {
    // The wait is as long as the value given to DOScroll. Without it, Update would see the list
    // still passing through the middle range and open the tooltip again during the scroll.
    _tooltipScrollWait = 0.85f;
    if (_scrollSnapping)
        _scrollSnapping->DOScroll(1, 0.85f);
    HideTooltip();
}

void EliteChallengeJoinReminder::HideTooltip() {
    if (_eliteTooltipId == -1)
        return;
    // The id is reset before the manager is called, so a second call to HideTooltip finds -1 and
    // does nothing.
    AppManagers::Tooltips().HideTooltip(std::exchange(_eliteTooltipId, -1));
}

// The tooltip belongs to the tooltip manager and would not go away with this component, so it is
// hidden here.
void EliteChallengeJoinReminder::OnDestroy() {
    HideTooltip();
}

// ---- elite tiers

void EliteChallengeTierWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance,
                                          Shared<RewardTierData> rewardTier, ClaimCallback callback, int tierIndex,
                                          Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                                          Ref<Transform> renderModelsRoot) {
    // rewardTier goes to the base as a copy, since the lookup below needs it; challengeInstance is
    // moved away, so from here on the member is read instead.
    BaseDailyChallengeTierWidget::Initialize(std::move(challengeInstance), rewardTier, std::move(callback), tierIndex,
                                             std::move(tooltipContainer), std::move(renderCamera),
                                             std::move(renderModelsRoot));
    RefreshRewards();
    // The elite record of this tier, found among the elite part's own, since only they carry a label.
    _eliteTier = nullptr;
    // Compares addresses, so it relies on the caller passing a record taken from this same list.
    // With no match _eliteTier stays null and the label part of the text is empty.
    if (_challengeInstance && _challengeInstance->EliteChallenge)
        for (const Shared<EliteRewardTierData>& tier : _challengeInstance->EliteChallenge->RewardTiers)
            if (tier && tier.get() == rewardTier.get())
                _eliteTier = tier;
    // GetLabelText is virtual, so the claim widget gets its own wording through this same function
    // without setting the text again.
    if (_LabelLocalized)
        _LabelLocalized->SetText([this] { return GetLabelText(); });
}

std::string EliteChallengeTierWidget::GetLabelText() const {
    if (_tierIndex == 0)
        return Texts().GetString("ui.dailyChallenge.percentiles_qualifierScore");
    return Texts().FormatString("ui.dailyChallenge.percentiles_topScore", _eliteTier ? _eliteTier->Label : "");
}

// During the run the locked tooltip replaces the base reaction; afterwards, or without an
// instance, the base decides.
void EliteChallengeTierWidget::HandleUnclaimedClicked() {
    if (_challengeInstance && AppManagers::Challenges().IsRunning(*_challengeInstance))
        return ShowLockedTooltip();
    BaseDailyChallengeTierWidget::HandleUnclaimedClicked();
}

void EliteChallengeTierClaimWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance,
                                               Shared<RewardTierData> rewardTier, ClaimCallback callback, int tierIndex,
                                               Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                                               Ref<Transform> renderModelsRoot) {
    // Has to come first: the arguments are moved into it, and the lines below use
    // _challengeInstance and, through the sticker text, _eliteTier.
    EliteChallengeTierWidget::Initialize(std::move(challengeInstance), std::move(rewardTier), std::move(callback),
                                         tierIndex, std::move(tooltipContainer), std::move(renderCamera),
                                         std::move(renderModelsRoot));
    if (_stickerLocalized)
        _stickerLocalized->SetText([this] { return GetStickerText(); });
    // Kept as a copy for the tooltip choice; -1 stands for no unlocked tier or no elite part.
    _unlockedTierIndex = _challengeInstance && _challengeInstance->EliteChallenge
                             ? _challengeInstance->EliteChallenge->GetUnlockedTierIndex()
                             : -1;
    // The marker depends on the template: an entry whose template has no _challengePlayer shows
    // none.
    if (_challengePlayer && _challengeInstance)
        _challengePlayer->BuildWidget(AppManagers::Challenges().GetDummyMePlayer(*_challengeInstance), nullptr, {});
}

std::string EliteChallengeTierClaimWidget::GetStickerText() const {
    if (_tierIndex == 0)
        return Texts().GetString("ui.dailyChallenge.percentiles_qualifierScoreBadge");
    return Texts().FormatString("ui.dailyChallenge.percentiles_topScoreBadge", _eliteTier ? _eliteTier->Label : "");
}

// Replaces the rank label of the running list with what the tier demanded: a fixed text for index
// 0, the formatted required score for the others.
std::string EliteChallengeTierClaimWidget::GetLabelText() const {
    if (_tierIndex == 0)
        return Texts().GetString("ui.dailyChallenge.percentiles_qualifierRequirement");
    return Texts().FormatString(
        "ui.dailyChallenge.percentiles_resultRequirement",
        LocalizationExtensions::ToFormattedNumber(_rewardTier ? _rewardTier->RequiredScore : 0));
}

std::string EliteChallengeTierClaimWidget::GetTooltipTextKey() const {
    // With tier 2 unlocked, tiers 0 and 1 get the low text while 2 and above get the high one.
    // With -1 no index is lower, so every tier gets the high text.
    return _tierIndex < _unlockedTierIndex ? "percentiles_resultTooltipLow" : "percentiles_resultTooltipHigh";
}

// ---- the panel after the end

void EliteChallengeOverWidget::Clean() {
    for (const Ref<EliteChallengeTierClaimWidget>& widget : _claimEliteTierWidgets)
        if (widget)
            Destroy(&widget->Owner());
    _claimEliteTierWidgets.clear();
    if (_startNewButton)
        _startNewButton->OnClick.RemoveAll(this);
    if (_claimOldButton)
        _claimOldButton->OnClick.RemoveAll(this);
}

void EliteChallengeOverWidget::Initialize(Shared<ChallengeInstanceData> instanceData,
                                          std::function<void()> handleClaimAllPressed, Ref<Camera> renderCamera,
                                          Ref<Transform> renderModelsRoot) {
    // Runs before the null check, so a call without data still removes the old entries and
    // handlers, while groups and texts stay as they were.
    Clean();
    _handleClaimAllPressed = std::move(handleClaimAllPressed);
    _instanceData = std::move(instanceData);
    if (!_instanceData)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    if (_score)
        _score->SetText(LocalizationExtensions::ToFormattedNumber(_instanceData->CurrentScore));
    // Comes before the first read of the unlocked index, so that a tier unlocked by this call
    // already counts in the choice of group below.
    challenges.TryUnlockEliteReward(*_instanceData);

    const Shared<EliteChallengeInstanceData>& elite = _instanceData->EliteChallenge;
    _hasUnclaimedEliteChallenges = _instanceData->HasJoinedEliteChallenge() && elite->GetUnlockedTierIndex() != -1;
    // Rewards still waiting in the related challenge count too, even if this one has none left.
    const Shared<ChallengeInstanceData> related = challenges.GetChallenge(_instanceData->RelatedChallenge);
    _hasUnclaimedNormalChallenges =
        _instanceData->HasNonAdsUnclaimedReward() || (related && related->HasNonAdsUnclaimedReward());
    // The three conditions exclude each other, so exactly one group is meant to be on: elite
    // rewards come first, then normal ones, and starting anew is left when neither waits.
    OptionalParts::SetActive(_groupClaimElite, _hasUnclaimedEliteChallenges);
    OptionalParts::SetActive(_groupClaimOld, !_hasUnclaimedEliteChallenges && _hasUnclaimedNormalChallenges);
    OptionalParts::SetActive(_groupStartNew, !_hasUnclaimedEliteChallenges && !_hasUnclaimedNormalChallenges);

    if (_hasUnclaimedEliteChallenges && _scrollViewContent) {
        const int unlocked = elite->GetUnlockedTierIndex();
        Ref<EliteChallengeTierClaimWidget> gold;
        // Goes from the highest tier down. With 4 tiers and index 1 unlocked, the entries are made
        // for 3, 2, 1, 0 and named EliteClaim4 to EliteClaim1, and the third one uses the gold
        // template.
        for (int index = static_cast<int>(elite->RewardTiers.size()) - 1; index >= 0; --index) {
            const Ref<EliteChallengeTierClaimWidget>& prototype =
                index == unlocked ? _claimEliteTierWidgetGold_Template : _claimEliteTierWidgetBlue_Template;
            // A missing template leaves out its tiers but not the rest of the list.
            if (!prototype)
                continue;
            const Ref<EliteChallengeTierClaimWidget> widget = Instantiate(prototype, _scrollViewContent.Get());
            widget->Owner().SetName("EliteClaim" + std::to_string(index + 1)); // for scripts
            // Turns the copy on whatever state the template is in.
            widget->Owner().SetActive(true);
            widget->Initialize(
                _instanceData, elite->RewardTiers[index], [this](int tier) { OnClaimEliteTier(tier); }, index,
                &GetTransform(), renderCamera, renderModelsRoot);
            _claimEliteTierWidgets.push_back(widget);
            if (index == unlocked)
                gold = widget;
        }
        if (gold && _scrollSnapping) {
            // The new entries have no final place until the layout has run, so it is forced here;
            // otherwise the scroll would aim at an outdated rectangle.
            Canvas::ForceUpdateCanvases();
            if (const RectTransform* rect = gold->GetTransform().AsRect())
                _scrollSnapping->ScrollToElement(*rect, 0);
        }
    } else {
        // Both buttons get the same handler, as the visible group decides which of them can be
        // tapped. When tier entries were built, their own callbacks take this role.
        if (_startNewButton)
            _startNewButton->OnClick.Add(this, &EliteChallengeOverWidget::OnNewClicked);
        if (_claimOldButton)
            _claimOldButton->OnClick.Add(this, &EliteChallengeOverWidget::OnNewClicked);
    }
    if (_mainBodyText)
        _mainBodyText->SetText([this] { return GetMainBodyText(); });
}

// An unlocked tier waiting to be claimed decides the text first, then one already claimed. Failing
// both, the text gives the points missing to the first tier: with 1000 required and a score of 850
// it is 150.
std::string EliteChallengeOverWidget::GetMainBodyText() const {
    if (!_instanceData || !_instanceData->EliteChallenge)
        return {};
    const EliteChallengeInstanceData& elite = *_instanceData->EliteChallenge;
    if (_hasUnclaimedEliteChallenges)
        return GetBodyTextRelatedToTierScore(elite.GetUnlockedTierIndex());
    if (_instanceData->HasJoinedEliteChallenge() && elite.GetClaimedTierIndex() != -1)
        return GetBodyTextRelatedToTierScore(elite.GetClaimedTierIndex());
    const int64_t first =
        elite.RewardTiers.empty() || !elite.RewardTiers.front() ? 0 : elite.RewardTiers.front()->RequiredScore;
    const int64_t missing = first - _instanceData->CurrentScore;
    // The raw number selects the plural form, while the formatted one is what gets printed.
    return Texts().FormatPlural("ui.dailyChallenge.percentiles_notEnough", missing,
                                LocalizationExtensions::ToFormattedNumber(missing));
}

std::string EliteChallengeOverWidget::GetBodyTextRelatedToTierScore(int tierIndex) const {
    // Lets callers pass -1 or an index past the end and get an empty text. std::ssize is signed,
    // so the comparison with an int index stays correct for negative values.
    if (!_instanceData || !_instanceData->EliteChallenge || tierIndex < 0 ||
        tierIndex >= std::ssize(_instanceData->EliteChallenge->RewardTiers))
        return {};
    const Shared<EliteRewardTierData>& tier = _instanceData->EliteChallenge->RewardTiers[tierIndex];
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

VORN_REFLECT(EliteChallengeHeaderWidget, Component) {
    FIELDS(_ineligibleGroup, _eligibleGroup, _joinedGroup, _eligibleHasNetwork, _eligibleNoNetwork, _joinedHasNetwork,
           _joinedNoNetwork, _userWarningEvent, _enterButton, _ineligibleText);
    METHOD(OnEnteredClicked);
}
VORN_REFLECT(EliteChallengeExpander, Component) {
    FIELDS(_layout, _content, _expandTime, _widgetSize, _descriptionSize, _animation);
}
VORN_REFLECT(EliteChallengeJoinReminder, Component) {}
VORN_REFLECT(EliteChallengeTierWidget, BaseDailyChallengeTierWidget) {
    // _eliteTier is left out because Initialize looks it up anew for the tier it is given.
    FIELDS(_LabelLocalized);
}
VORN_REFLECT(EliteChallengeTierClaimWidget, EliteChallengeTierWidget) {
    FIELDS(_stickerLocalized, _challengePlayer);
}
VORN_REFLECT(EliteChallengeOverWidget, Component) {
    // Entries, flags, callback and instance data are not listed: they are run-time state that
    // Initialize sets.
    FIELDS(_groupClaimElite, _groupStartNew, _groupClaimOld, _claimEliteTierWidgetBlue_Template,
           _claimEliteTierWidgetGold_Template, _startNewButton, _claimOldButton, _mainBodyText, _score,
           _scrollViewContent, _scrollSnapping);
    METHOD(OnNewClicked);
}

} // namespace VORN::Tarnox
