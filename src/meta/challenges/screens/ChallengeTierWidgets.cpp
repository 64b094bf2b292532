/*
 * Runs the reward tiers of a challenge: what each tier shows, what a click on it does, and how its
 * bar and player markers follow the score. Initialize stores the tier and its claim callback, and
 * ButtonClicked then branches on the tier's state to a tooltip or a claim, which may pass through
 * a video first. A tier's bar is split at its required score, which always sits at half fill, and
 * GetFill is the one mapping that the bar, the markers and the animation timing share.
 * SetupScoreLimits has to run before any of these are used, because the mapping depends on the
 * limits it stores.
 */
#include "meta/challenges/screens/ChallengeTierWidgets.h"

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/GenericTooltips.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeAdRewardStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/accounts/MetaPlayer.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/ColorSchemas.h"
#include "ui/text/Localized.h"
#include "ui/widgets/ProgressBar.h"

#include <cmath>

namespace VORN::Tarnox {

namespace {

bool IsOnline() {
    return Network::NetworkConnectionListener::Instance().IsInternetAvailable();
}

// The tolerance is relative for large values and absolute below 1. At scores around 200000 it is
// 1e-5 * 200000 = 2, so 200000 and 200001 count as equal; around 0.5 it is 1e-5.
bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

} // namespace

// ---- colours and markers

void ChallengeTierColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    const auto schema = GetSchema<ChallengeWidgetColorSchema>(schemaID);
    if (!schema)
        return;
    // The claim label is optional and takes its font style from the schema; everything else on the
    // tier is coloured from the nested colour data.
    if (_claimText)
        ApplyFontStyle(_claimText.Get(), schema->ClaimRewardText);
    ApplyColorData(schema->ChallengeTierColorData);
}

void ChallengeTierColorSchemaReceiver::ApplyColorData(const Shared<ColorData>& data) {
    UIElementColorReceiver::ApplyColorData(data);
    const auto colors = data.As<ChallengeTierColorData>();
    // Data of another type has been handled by the base class by now and has nothing for the bar,
    // so the bar keeps its look.
    if (!colors)
        return;
    ApplyColor(_progressBarFill.Get(), colors->ProgressBarFillColor);
    if (_progressBarOverlay) {
        if (colors->ProgressBarOverlaySprite)
            _progressBarOverlay->SetSprite(colors->ProgressBarOverlaySprite);
        ApplyColor(_progressBarOverlay.Get(), colors->ProgressBarOverlayColor);
    }
}

void ChallengePlayerWidget::BuildWidget(Shared<ChallengeMetaPlayer> metaPlayer, TooltipCallback showToolTip,
                                        const std::string& decorationImage) {
    // A widget can be built again for another player, so the previous image load is released
    // before _player changes.
    if (_imageLoaderWidget)
        _imageLoaderWidget->ReleaseImageLoad();
    _player = std::move(metaPlayer);
    ShowPlayer();
    OptionalParts::SetActive(_tooltipRoot, false);
    OnToolTip = std::move(showToolTip);
    ShowDecoration(decorationImage);
}

// Called from BuildWidget and again from OnEnable, so a marker that was switched off and on asks
// for its player's picture anew. Before BuildWidget has run there is no player and nothing
// happens.
void ChallengePlayerWidget::ShowPlayer() {
    if (_imageLoaderWidget && _player)
        _imageLoaderWidget->SetData(_player, true);
}

void ChallengePlayerWidget::ShowDecoration(const std::string& decorationImage) {
    if (!_decorationRoot)
        return;
    // The decoration needs both an image name and a loader. If either is missing the root is
    // hidden, so a decoration from an earlier build does not stay visible.
    const bool shown = !decorationImage.empty() && _decorationImageLoader;
    _decorationRoot->SetActive(shown);
    if (shown)
        _decorationImageLoader->Request(decorationImage, nullptr);
}

// The widget does not open the tooltip itself: it hands its player and the tooltip root to the
// callback given to BuildWidget. The transform is an empty reference when no root is set, so the
// callback must cope with that.
void ChallengePlayerWidget::ToggleTooltip() {
    if (OnToolTip)
        OnToolTip(_player, _tooltipRoot ? Ref<Transform>(&_tooltipRoot->GetTransform()) : Ref<Transform>());
}

void ChallengePlayerWidget::OnEnable() {
    ShowPlayer();
}

// ---- any tier

void BaseChallengeRewardWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance,
                                           Shared<RewardTierData> rewardTier, ClaimCallback callback, int tierIndex,
                                           Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                                           Ref<Transform> renderModelsRoot) {
    // Everything below reads these members, and they are replaced as a whole on each call.
    // Overrides must call this first, as the video tier does, before they look at _rewardTier.
    _challengeInstance = std::move(challengeInstance);
    _rewardTier = std::move(rewardTier);
    _callback = std::move(callback);
    _tierIndex = tierIndex;
    _tooltipContainer = std::move(tooltipContainer);
    _renderCamera = std::move(renderCamera);
    _renderModelsRoot = std::move(renderModelsRoot);
}

void BaseChallengeRewardWidget::ButtonClicked() {
    if (!_rewardTier)
        return;
    // The state is read at the moment of the click, so a tier claimed since it was drawn no longer
    // runs its claim callback. Both unclaimed states take the same way, whether or not the video
    // has been seen.
    switch (_rewardTier->State) {
    case RewardState::Locked: return HandleLockedClicked();
    case RewardState::Unclaimed:
    case RewardState::Unclaimed_AdSeen: return HandleUnclaimedClicked();
    default: return HandleClaimedClicked();
    }
}

void BaseChallengeRewardWidget::HandleUnclaimedClicked() {
    // The event is a side effect that may be absent: the provider, the library and the event are
    // each checked, and the claim below goes ahead without them.
    if (const auto systems = SystemProvider::Instance())
        if (const auto channels = systems->GetSystem<LegacyEventLibrary>(); channels && channels->PlayUnlockTierEvent)
            channels->PlayUnlockTierEvent->Raise();
    if (_callback)
        _callback(_tierIndex);
}

void BaseChallengeRewardWidget::HandleLockedClicked() {
    ShowTooltip(TextOf(&BaseChallengeRewardWidget::GetTooltipText));
}

void BaseChallengeRewardWidget::ShowLockedTooltip() {
    ShowTooltip(TextOf(&BaseChallengeRewardWidget::GetLockedText));
}

void BaseChallengeRewardWidget::ShowTooltip(std::function<std::string()> text) {
    // Without an anchor of its own the tooltip points at the tier. Without a container there is
    // nowhere to put it, and the call ends with nothing shown.
    const Ref<Transform> anchor = _tooltipAnchorPoint ? _tooltipAnchorPoint : Ref<Transform>(&GetTransform());
    if (!_tooltipContainer)
        return;
    AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::GenericDismissable, *anchor, *_tooltipContainer,
        GenericTooltip::CreateData(std::move(text), TooltipArrowAnchor::BottomCenter));
}

// Wraps a text getter so that the text is built when the tooltip asks for it, not when the tooltip
// is opened. It then reflects the tier's state at that moment, and a widget reference that has
// become null gives an empty string instead of a call.
std::function<std::string()> BaseChallengeRewardWidget::TextOf(std::string (BaseChallengeRewardWidget::*text)() const) {
    return [widget = Ref<BaseChallengeRewardWidget>(this), text] { return widget ? (*widget.*text)() : std::string(); };
}

std::string BaseChallengeRewardWidget::GetTooltipText() const {
    if (!_rewardTier)
        return {};
    LocalizationManager& texts = AppManagers::Localization();
    switch (_rewardTier->State) {
    case RewardState::Locked: return GetLockedText();
    case RewardState::Unclaimed:
    case RewardState::Unclaimed_AdSeen:
        // An unclaimed tier has something to say only offline; online the text is empty.
        return IsOnline() ? std::string() : texts.GetString("ui.challenge.rewardsOffline");
    case RewardState::Claimed: return texts.GetString("ui.characters.youGot");
    }
    return {};
}

// The key is built from the challenge ID and the name that GetTooltipTextKey returns, so a tier
// type changes its wording through that method alone. The required score is filled in as a
// formatted number.
std::string BaseChallengeRewardWidget::GetLockedText() const {
    if (!_rewardTier || !_challengeInstance)
        return {};
    const std::string key = LocalizationHelper::GetChallengeKey(_challengeInstance->ChallengeID, GetTooltipTextKey());
    return AppManagers::Localization().FormatString(
        key, LocalizationExtensions::ToFormattedNumber(_rewardTier->RequiredScore));
}

// ---- a tier with rewards

void BaseDailyChallengeTierWidget::SetWidgetIndex(int index, int totalWidgetCount) {
    // The first tier shows the upper elements and the last one the lower. With a count of 1, index
    // 0 is both first and last and shows both; with 3 tiers, index 1 shows neither.
    OptionalParts::SetActive(_upperTierElementsRoot, index == 0);
    OptionalParts::SetActive(_lowerTierElementsRoot, index == totalWidgetCount - 1);
}

// Dereferences both arguments without a check, so callers must have tested the widget and the
// reward.
void BaseDailyChallengeTierWidget::ShowReward(const Ref<ModularRewardWidget>& widget,
                                              const Shared<RewardItemData>& reward) {
    widget->SetRenderElements(_renderCamera, _renderModelsRoot);
    widget->SetData(*reward);
}

void BaseDailyChallengeTierWidget::RefreshRewards() {
    // Kept parallel to _rewardWidgets, one entry per widget. Resetting it here means that a tier
    // showing its unique prize has only null entries, and GetRewardRootForFlyingSprite then falls
    // back to the tier itself.
    _shownRewards.assign(_rewardWidgets.size(), nullptr);
    if (!_rewardTier)
        return;
    const auto& entries = _rewardTier->Rewards;
    // The unique layout needs a first entry, a challenge to ask for the final reward and a main
    // reward that has not been replaced. If the final reward's ID equals the fallback's ID, or one
    // of these is missing, control drops to the regular row below.
    if (_rewardTier->IsUnique && !entries.empty() && entries.front() && _challengeInstance) {
        const Shared<RewardItemData> finalReward = AppManagers::Challenges().GetFinalStageReward(*_challengeInstance);
        const Shared<RewardItemData>& fallback = entries.front()->FallbackReward;
        // Once the unique prize has gone to its fallback, the tier reads as a regular one.
        const bool fellBack = finalReward && fallback && finalReward->ID == fallback->ID;
        const Shared<RewardItemData> main = entries.front()->Reward;
        if (!fellBack && main) {
            OptionalParts::SetActive(_rewardsRoot, false);
            OptionalParts::SetActive(_uniqueRewardRoot, true);
            if (_uniqueRewardWidget)
                ShowReward(_uniqueRewardWidget, main);
            if (entries.size() > 1)
                AppLegacyLoggers::Instance().Meta.Warning(
                    "Attempt to show multiple rewards in a tier marked as isUnique. Only the first will be shown! "
                    "Check game data");
            return;
        }
    }
    // Both roots are set on either path, because the same widget may have shown the other layout
    // before.
    OptionalParts::SetActive(_uniqueRewardRoot, false);
    OptionalParts::SetActive(_rewardsRoot, true);
    for (size_t index = 0; index < _rewardWidgets.size(); ++index) {
        const Ref<ModularRewardWidget>& widget = _rewardWidgets[index];
        if (!widget)
            continue;
        Shared<RewardItemData> reward;
        if (index < entries.size() && entries[index]) {
            // A claimed tier prefers what the player was given. If that is not known, it falls
            // through to the reward that is available now, as for an unclaimed tier.
            if (_rewardTier->IsClaimed())
                reward = RewardsManager::GetClaimedReward(*entries[index]);
            if (!reward)
                reward = RewardsManager::GetAvailableReward(*entries[index]);
        }
        // Widgets beyond the tier's entries are hidden: with three widgets and two entries the
        // third gets no reward and is switched off.
        widget->Owner().SetActive(reward != nullptr);
        if (reward)
            ShowReward(widget, reward);
        _shownRewards[index] = reward;
    }
}

// Finds the widget that currently shows an equal reward, compared by value, so the currency can
// fly from it. The first match wins when two widgets show the same reward. Rewards without flying
// feedback, and those not in the row, start from the tier's own transform.
Ref<Transform> BaseDailyChallengeTierWidget::GetRewardRootForFlyingSprite(const RewardItemData& rewardItemData) const {
    if (rewardItemData.HasFlyingFeedback()) {
        for (size_t index = 0; index < _shownRewards.size(); ++index)
            if (_shownRewards[index] && *_shownRewards[index] == rewardItemData && _rewardWidgets[index])
                return &_rewardWidgets[index]->GetTransform();
    }
    return const_cast<Transform*>(&GetTransform());
}

// ---- the video block

void AdEnabledChallengeTierWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance,
                                              Shared<RewardTierData> rewardTier, ClaimCallback callback, int tierIndex,
                                              Ref<Transform> tooltipContainer, Ref<Camera> renderCamera,
                                              Ref<Transform> renderModelsRoot) {
    BaseDailyChallengeTierWidget::Initialize(std::move(challengeInstance), std::move(rewardTier), std::move(callback),
                                             tierIndex, std::move(tooltipContainer), std::move(renderCamera),
                                             std::move(renderModelsRoot));
    // False also when there is no tier, which is why the later code, behind the early return, can
    // use _rewardTier unchecked.
    const bool mustWatch = _rewardTier && _rewardTier->MustWatchAdToClaim();
    OptionalParts::SetActive(_adsRoot, mustWatch);
    if (_adTvAnimation) {
        if (mustWatch && _rewardTier->IsUnclaimed())
            _adTvAnimation->Play();
        else
            _adTvAnimation->Stop();
    }
    if (!mustWatch)
        return;
    if (_rewardTier->IsUnclaimed() && _adsButton) {
        // Initialize can run repeatedly on one widget. Dropping the old subscription first keeps a
        // watched video from claiming the tier twice.
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
        _adsButton->OnWatchedAdSuccess.Add(this, &AdEnabledChallengeTierWidget::OnAdDonePlaying);
        _adsButton->Initialize(AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::ChallengeRewardID),
                               Ads::RequestType::Single);
    } else if (_rewardTier->IsClaimed()) {
        // The root was switched on above for any tier that needs a video; once claimed there is
        // nothing left to watch.
        OptionalParts::SetActive(_adsRoot, false);
    }
}

// Three ways to a claim: straight on when no video is required, through a popup when the video is
// optional, and through the ads button otherwise. It relies on ButtonClicked having returned
// already for a null tier.
void AdEnabledChallengeTierWidget::HandleUnclaimedClicked() {
    if (!_rewardTier->AdRequired)
        return OnAdDonePlaying();
    if (_rewardTier->HasOptionalAd()) {
        // Opening the popup claims nothing. The claim follows in OnAdPopupDone, which the popup
        // reaches through this callback; the rewards are copied over without null entries.
        const auto state = New<ChallengeAdrewardStateInfo>();
        state->Callback = {this, &AdEnabledChallengeTierWidget::OnAdPopupDone};
        state->Multiplier = _rewardTier->OptionalMultiplier;
        for (const Shared<RewardWithFallback>& entry : _rewardTier->Rewards)
            if (entry)
                state->Rewards.push_back(*entry);
        UIManager::Navigation().QueueNavigation("ui_challenge_ad_reward_popup_view", state);
        return;
    }
    if (!IsOnline())
        HandleLockedClicked(); // the tooltip of an unclaimed tier says why no video comes
    if (_adsButton)
        _adsButton->FakeClick();
}

void AdEnabledChallengeTierWidget::OnAdPopupDone(bool watchedAd) {
    // Stored on the tier before the claim goes on, since the claim callback receives just the tier
    // index and has to find the choice on the tier. The claim follows for either answer.
    _rewardTier->ClaimedWithOptionalMultiplier = watchedAd;
    OnAdDonePlaying();
}

void AdEnabledChallengeTierWidget::OnAdDonePlaying() {
    OptionalParts::SetActive(_adsRoot, false);
    // The qualified call matters: this class's own HandleUnclaimedClicked would come straight back
    // here for a tier without a required video and never end.
    BaseDailyChallengeTierWidget::HandleUnclaimedClicked();
}

void AdEnabledChallengeTierWidget::OnDestroy() {
    if (_adsButton)
        _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    BaseDailyChallengeTierWidget::OnDestroy();
}

// ---- a regular tier

std::string DailyChallengeTierWidget::GetTooltipTextKey() const {
    // Feeds GetLockedText, so the locked tooltip mentions the video for tiers that need one.
    return _rewardTier && _rewardTier->MustWatchAdToClaim() ? "rewardDescriptionAd" : "rewardDescription";
}

void DailyChallengeTierWidget::OnAdDonePlaying() {
    // The animations start before the base class hides the video block and runs the claim
    // callback.
    for (const Ref<Animation>& animation : _rewardClaimAnimations)
        if (animation)
            animation->Play();
    AdEnabledChallengeTierWidget::OnAdDonePlaying();
}

// Maps a score to the bar, with the required score at the middle. With ScoreMin 100, a requirement
// of 200 and ScoreMax 400, a score of 150 gives 0.25, 200 gives 0.5, 300 gives 0.75 and 400 or
// more gives 1.
float DailyChallengeTierWidget::GetFill(float score) const {
    const float required = _rewardTier ? static_cast<float>(_rewardTier->RequiredScore) : ScoreMin;
    if (score < required) {
        const float span = required - ScoreMin;
        // A requirement at or below ScoreMin leaves no lower half to fill, and the check avoids
        // dividing by zero.
        return span > 0 ? std::clamp((score - ScoreMin) / span, 0.0f, 1.0f) * 0.5f : 0.0f;
    }
    // When no range lies above the requirement, reaching it fills the whole bar. This also keeps
    // the division below from a zero or negative span.
    if (Approximately(ScoreMax, required) || ScoreMax < required)
        return 1;
    return 0.5f + std::min(1.0f, (score - required) / (ScoreMax - required)) * 0.5f;
}

void DailyChallengeTierWidget::SetupScoreLimits(float displayedScore, float scoreMin, float scoreMax) {
    ScoreMin = scoreMin;
    ScoreMax = scoreMax;
    _displayedScore = displayedScore;
    _playerIndicators.clear();
    // Comes after the assignments above because the fill and the background are both computed from
    // the limits and the displayed score.
    RefreshState();
}

void DailyChallengeTierWidget::SetupColorSchema(const std::string& schemaID) {
    if (_colorReceiver)
        _colorReceiver->ApplySchema(schemaID);
}

void DailyChallengeTierWidget::RefreshState() {
    RefreshRewards();
    if (_scoreRequiredText && _rewardTier)
        _scoreRequiredText->SetText(
            [score = _rewardTier->RequiredScore] { return LocalizationExtensions::ToShortenNumber(score); });
    RefreshBackground(false);
    if (_progressFill)
        _progressFill->SetValueNormalized(GetFill(_displayedScore), true);
}

// Reads the bar itself where there is one, because during a tween its fill lags behind GetFill of
// the displayed score.
float DailyChallengeTierWidget::FillShown() const {
    return _progressFill ? _progressFill->ValueNormalized() : GetFill(_displayedScore);
}

void DailyChallengeTierWidget::RefreshBackground(bool animate) {
    OptionalParts::SetActive(_lockedBackground, false);
    OptionalParts::SetActive(_unclaimedBackground, false);
    OptionalParts::SetActive(_claimedBackground, false);
    // Judged by the displayed score, not by the tier's state, so a tier that is already unclaimed
    // still looks locked until the displayed score reaches its requirement.
    const bool reached = _rewardTier && _displayedScore >= static_cast<float>(_rewardTier->RequiredScore);
    if (!reached)
        OptionalParts::SetActive(_lockedBackground, true);
    else if (_rewardTier->IsClaimed())
        OptionalParts::SetActive(_claimedBackground, true);
    else
        OptionalParts::SetActive(_unclaimedBackground, true);
    OptionalParts::SetActive(_unlockedScoreBackground, reached);
    // The bounce below is decoration: the backgrounds are already right here, and a duration of
    // zero or less turns it off.
    if (!reached || !animate || _bounceSeconds <= 0)
        return;
    if (_scoreRequiredText)
        Tween::Scale(_scoreRequiredText->GetTransform(), Vec3(_scoreBounce), _bounceSeconds)
            .SetLoops(2, LoopType::Yoyo);
    for (const Ref<SceneObject>& background : {_unclaimedBackground, _claimedBackground})
        if (background && background->ActiveSelf())
            Tween::Scale(background->GetTransform(), Vec3(_bgBounce), _bounceSeconds).SetLoops(2, LoopType::Yoyo);
}

Tween DailyChallengeTierWidget::AnimateTowardsScore(float score, float time, std::function<void()> onDone) {
    _hasPendingBackgroundUpdate = true;
    // Set at once, not at the end, so that a background refresh during the tween already sees the
    // final score. The bar still holds its old fill, which is where the tween starts.
    _displayedScore = score;
    const float from = FillShown();
    const float to = GetFill(score);
    // From 0.25 to 0.75 the bar passes the requirement on the way and the background must change
    // mid-tween. From 0.5 to 0.75 it was reached before, and the refresh can wait for the end.
    const bool crossesMiddle = to >= 0.5f && from < 0.5f;
    Tween tween = Tween::Value(*this, from, to, std::max(0.0f, time), [this](float fill) {
                      if (_progressFill)
                          _progressFill->SetValueNormalized(fill, true);
                  }).SetEase(Ease::Linear);
    if (crossesMiddle)
        tween = tween.OnUpdate([this] {
            // Runs on every update, so the flag limits the bounce to the first update at or past
            // the middle.
            if (_hasPendingBackgroundUpdate && FillShown() >= 0.5f) {
                _hasPendingBackgroundUpdate = false;
                RefreshBackground(true);
            }
        });
    return tween.OnComplete([this, onDone = std::move(onDone)] {
        // Still pending if the bar did not pass the middle, or no update caught it. The background
        // is then brought up to date without a bounce, before onDone runs.
        if (_hasPendingBackgroundUpdate) {
            _hasPendingBackgroundUpdate = false;
            RefreshBackground(false);
        }
        if (onDone)
            onDone();
    });
}

float DailyChallengeTierWidget::TierHeight() const {
    const RectTransform* rect = const_cast<Transform&>(GetTransform()).AsRect();
    // Without a rectangle the height is 0, and every marker then sits at the bottom of its range.
    return rect ? rect->GetRect().height : 0;
}

float DailyChallengeTierWidget::GetRelativeYPosition(float score) const {
    return TierHeight() * GetFill(score);
}

float DailyChallengeTierWidget::GetRelativeAnimationTime(float preAnimationScore, float targetScore) const {
    if (preAnimationScore < ScoreMin && targetScore >= ScoreMax)
        return 1;
    const float pre = std::max(preAnimationScore, ScoreMin);
    const float target = std::min(targetScore, ScoreMax);
    const float required = _rewardTier ? static_cast<float>(_rewardTier->RequiredScore) : ScoreMin;
    // When the requirement equals ScoreMin, GetFill of the lowest score is already 0.5. Starting
    // from 0 counts the lower half too: with limits 0 and 100 and a requirement of 0, going from 0
    // to 50 gives 0.75.
    const float preFill = Approximately(required, ScoreMin) && target < ScoreMax ? 0.0f : GetFill(pre);
    return GetFill(target) - preFill;
}

// Returns null without a player, a matching template or a root. The marker is not added to
// _playerIndicators here, so ClearPlayers does not remove one that was created by calling this
// directly.
Ref<ChallengePlayerWidget>
DailyChallengeTierWidget::CreatePlayerIndicator(const Shared<ChallengeMetaPlayer>& player,
                                                const ChallengePlayerWidget::TooltipCallback& showTooltip,
                                                const std::string& decorationImage) {
    const Ref<ChallengePlayerWidget>& prototype = player && player->IsMe ? _meWidgetTemplate : _playerWidgetTemplate;
    if (!prototype || !_playerIndicatorRoot || !player)
        return nullptr;
    const Ref<ChallengePlayerWidget> marker = Instantiate(prototype, _playerIndicatorRoot.Get());
    marker->Owner().SetActive(true);
    marker->BuildWidget(player, showTooltip, decorationImage);
    // The player's own marker stands at the displayed score, level with the bar, which may differ
    // from the score in the player's record while an animation is due.
    const float score = player->IsMe ? _displayedScore : static_cast<float>(player->Score);
    marker->GetTransform().SetLocalPosition(GetTransform().Up() * GetRelativeYPosition(score));
    marker->GetTransform().SetLocalScale(Vec3(1));
    return marker;
}

void DailyChallengeTierWidget::CreatePlayerIndicators(const std::vector<Shared<ChallengeMetaPlayer>>& players,
                                                      const ChallengePlayerWidget::TooltipCallback& showTooltip) {
    // Removing the old markers first keeps a repeated call from stacking duplicates. Null players
    // produce no marker and are skipped.
    ClearPlayers();
    for (const Shared<ChallengeMetaPlayer>& player : players)
        if (const auto marker = CreatePlayerIndicator(player, showTooltip, {}))
            _playerIndicators.push_back(marker);
}

void DailyChallengeTierWidget::ClearPlayers() {
    for (const Ref<ChallengePlayerWidget>& marker : _playerIndicators)
        if (marker)
            Destroy(&marker->Owner());
    _playerIndicators.clear();
}

// Moves an existing marker into this tier and takes it over at the end. A null marker gives an
// empty tween, so the caller must be ready for one.
Tween DailyChallengeTierWidget::AddPlayerIndicator(Ref<ChallengePlayerWidget> playerIndicator, float score,
                                                   float movementDuration) {
    if (!playerIndicator)
        return {};
    Transform& marker = playerIndicator->GetTransform();
    // The markers stand in the indicator root's frame, beside the bar, not at the tier's middle.
    const Vec3 aim = GetTransform().Up() * GetRelativeYPosition(score);
    Vec3 target = _playerIndicatorRoot ? _playerIndicatorRoot->TransformPoint(aim) : GetTransform().TransformPoint(aim);
    // The reference object serves when there is no indicator root: it is placed at the score's
    // height and its world position becomes the target.
    if (_playerIndicatorAnimationReference && !_playerIndicatorRoot) {
        _playerIndicatorAnimationReference->SetLocalPosition(GetTransform().Up() * GetRelativeYPosition(score));
        target = _playerIndicatorAnimationReference->Position();
    }
    // The tween works in the marker's parent space, so the world target is converted through
    // whatever parent the marker has now.
    const Vec3 local = marker.Parent() ? marker.Parent()->InverseTransformPoint(target) : target;
    return Tween::LocalMove(marker, local, std::max(0.0f, movementDuration)).OnComplete([this, playerIndicator] {
        // The parent changes after the move, because the local target above was computed for the
        // old one.
        if (playerIndicator && _playerIndicatorRoot)
            playerIndicator->GetTransform().SetParent(_playerIndicatorRoot.Get(), true);
    });
}

VORN_REFLECT(ChallengeTierColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_progressBarFill, _progressBarOverlay, _claimText);
}
VORN_REFLECT(ChallengePlayerWidget, Component) {
    FIELDS(_imageLoaderWidget, _tooltipRoot, _decorationRoot, _decorationImageLoader);
    METHOD(ToggleTooltip);
}
VORN_REFLECT(BaseChallengeRewardWidget, CacheBehavior) {
    FIELDS(_tooltipAnchorPoint);
    METHOD(ButtonClicked);
}
VORN_REFLECT(BaseDailyChallengeTierWidget, BaseChallengeRewardWidget) {
    FIELDS(_rewardWidgets, _uniqueRewardWidget, _rewardsRoot, _uniqueRewardRoot, _upperTierElementsRoot,
           _lowerTierElementsRoot);
}
VORN_REFLECT(AdEnabledChallengeTierWidget, BaseDailyChallengeTierWidget) {
    FIELDS(_adTvAnimation, _adsRoot, _adsButton);
}
// The score limits, the displayed score and the marker list are left out, as they are filled at
// run time by SetupScoreLimits and the marker methods.
VORN_REFLECT(DailyChallengeTierWidget, AdEnabledChallengeTierWidget) {
    FIELDS(_scoreRequiredText, _lockedBackground, _unclaimedBackground, _claimedBackground, _unlockedScoreBackground,
           _progressFill, _playerWidgetTemplate, _meWidgetTemplate, _playerIndicatorRoot,
           _playerIndicatorAnimationReference, _scoreBounce, _bgBounce, _bounceSeconds, _rewardClaimAnimations,
           _colorReceiver);
}

} // namespace VORN::Tarnox
