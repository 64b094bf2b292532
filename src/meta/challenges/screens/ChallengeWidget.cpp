/*
 * Builds the list of a challenge's reward tiers, with the elite section above them, and plays the
 * player's climb from the last seen score to the current one. `DisplayChallenge` sets the order:
 * build the list, place the player's marker, start the climb, then record the score as seen.
 * `ScoreBands` gives each regular tier a range of scores, which decides the tier a marker sits on
 * and the tiers that join the climb. `_bands` and `_tierWidgets` run in parallel, lowest tier
 * first, and `RefreshUI` fills both anew. Competitors are placed when a group update arrives, and
 * a claim tap ends in `HandleClaimRewardClicked`.
 */
#include "meta/challenges/screens/ChallengeWidget.h"

#include "core/Reflect.h"
#include "core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeCostWidget.h"
#include "meta/challenges/screens/ChallengePlayerWidget.h"
#include "meta/challenges/screens/DailyChallengeTierWidget.h"
#include "meta/challenges/screens/EliteChallengeExpander.h"
#include "meta/challenges/screens/EliteChallengeHeaderWidget.h"
#include "meta/challenges/screens/EliteChallengeJoinReminder.h"
#include "meta/challenges/screens/EliteChallengeTierWidget.h"
#include "meta/challenges/screens/PlayerIndicatorTooltip.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "meta/challenges/widgets/NextStageWidget.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "ui/UIManager.h"
#include "ui/flying/FlyingSpriteController.h"
#include "ui/scrolling/ScrollListSnapping.h"

#include <algorithm>
#include <numeric>

namespace VORN::Tarnox {

namespace {

// Returns null when the provider or the system isn't there, so callers have to check. `OnDisable`
// depends on this, as it may run after the provider has gone.
RewardViewSystem* RewardViews() {
    const auto systems = SystemProvider::Instance();
    return systems ? systems->GetSystem<RewardViewSystem>().Get() : nullptr;
}

// Purely visual: without a UI manager or a sprite controller the reward simply doesn't fly.
void FlyFrom(const RewardItemData& reward, const Transform& start) {
    if (const auto ui = UIManager::Instance(); ui && ui->FlyingSprite)
        ui->FlyingSprite->TriggerFlyingSprite(reward, start);
}

// A tier whose video has been watched is still waiting for its claim, so both states count.
bool Unclaimed(const RewardTierData& tier) {
    return tier.State == RewardState::Unclaimed || tier.State == RewardState::Unclaimed_AdSeen;
}

} // namespace

// Turns the required scores, lowest first, into touching bands that include their low end and
// exclude their high end. A border lies halfway between two required scores, and the last band
// ends at twice its own. Scores 100, 200 and 400 give 0 to 150, 150 to 300 and 300 to 800. An
// empty list gives no bands.
std::vector<std::pair<float, float>> ChallengeWidget::ScoreBands(const std::vector<int>& requiredScores) {
    std::vector<std::pair<float, float>> bands;
    const size_t count = requiredScores.size();
    float low = 0;
    for (size_t index = 0; index < count; ++index) {
        const auto required = static_cast<float>(requiredScores[index]);
        float high = 2 * required;
        if (index + 1 < count) {
            const auto next = static_cast<float>(requiredScores[index + 1]);
            // The cap matters when the next score is lower than this one: for 200 followed by 100
            // the midpoint is 150, but the band ends at 100.
            high = std::min((required + next) / 2, next);
        }
        bands.emplace_back(low, high);
        low = high;
    }
    return bands;
}

// The steps depend on their order. The last seen score is settled first, as it decides whether
// there is a climb; the list must exist before the marker is placed on one of its tiers; and the
// climb moves that marker.
void ChallengeWidget::DisplayChallenge(Shared<ChallengeInstanceData> challengeInstance, Ref<Camera> renderCamera,
                                       Ref<Transform> renderModelsRoot, bool accessEnabled) {
    BaseChallengeWidget::DisplayChallenge(std::move(challengeInstance), std::move(renderCamera),
                                          std::move(renderModelsRoot), accessEnabled);
    if (!_challengeInstance)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    if (challenges.DoesPlayerQualify(*_challengeInstance))
        challenges.MarkAdTierAsSeen(*_challengeInstance);
    _challengeInstance->SetLastSeenScoreFromRewards();
    const bool animating = _challengeInstance->LastSeenScore < _challengeInstance->CurrentScore;
    // While a climb is due, the list is drawn without scrolling, because `AnimateProgress` does
    // its own.
    RefreshUI(animating);
    ShowMeIndicator(animating);
    if (animating)
        AnimateProgress();
    // Comes after the list, the marker and the climb, which all read `LastSeenScore` as their
    // starting point. Later steps of the climb need just the current score.
    UpdateLastSeenScore(_challengeInstance->CurrentScore);
    challenges.RemoveNewChallengeNotifications();
    _accessEnabled = accessEnabled;
    RefreshAccess();
    // A challenge can be displayed again without a disable in between; the flag keeps `RebuildUI`
    // from being connected twice.
    if (RewardViewSystem* views = RewardViews(); views && !_subscribedToRewardViews) {
        views->OnLastRewardShown.Add(this, &ChallengeWidget::RebuildUI);
        _subscribedToRewardViews = true;
    }
}

void ChallengeWidget::OnDisable() {
    if (RewardViewSystem* views = RewardViews(); views && _subscribedToRewardViews)
        views->OnLastRewardShown.Remove(this, &ChallengeWidget::RebuildUI);
    _subscribedToRewardViews = false;
    BaseChallengeWidget::OnDisable();
}

// Destroys the list's entries and drops every reference to them, including the bands and the
// climb's queue. `RefreshUI` starts with this, so even a refresh that returns early leaves an
// empty list and not a stale one.
void ChallengeWidget::ClearEntries() {
    for (const Ref<DailyChallengeTierWidget>& tier : _tierWidgets)
        if (tier)
            Destroy(&tier->Owner());
    _tierWidgets.clear();
    for (const Ref<EliteChallengeTierWidget>& tier : _eliteTierWidgets)
        if (tier)
            Destroy(&tier->Owner());
    _eliteTierWidgets.clear();
    for (SceneObject* entry :
         {_eliteHeaderWidget ? &_eliteHeaderWidget->Owner() : nullptr, _eliteDividerWidget.Get(),
          _eliteExpanderWidget ? &_eliteExpanderWidget->Owner() : nullptr, _eliteDescriptionWidget.Get()})
        if (entry)
            Destroy(entry);
    _eliteHeaderWidget = nullptr;
    _eliteDividerWidget = nullptr;
    _eliteExpanderWidget = nullptr;
    _eliteDescriptionWidget = nullptr;
    _bands.clear();
    // Empties the queue so that a climb under way has no further tier to start.
    _animatingTiers.clear();
    _meIndicator = nullptr;
}

// Rebuilds the whole list in two passes: first the entries are created, lowest tier first, then
// they are put in display order. `isAnimating` merely suppresses the scrolling at the end. Missing
// elite templates leave out their entry; a missing tier template or content root leaves the list
// empty.
void ChallengeWidget::RefreshUI(bool isAnimating) {
    ClearEntries();
    if (!_challengeInstance || !_tierWidgetTemplate || !_contentRoot)
        return;
    const Shared<ChallengeUIData> uiData =
        AppManagers::Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
    const std::string schemaId = uiData ? uiData->HeaderColorSchema : std::string();
    ChallengeManager& challenges = AppManagers::Challenges();
    const Shared<EliteChallengeInstanceData>& elite = _challengeInstance->EliteChallenge;
    // Above the regular tiers, from the top: header, description or expander, the elite tiers, the divider.
    std::vector<Transform*> eliteEntries;
    if (elite) {
        if (_eliteHeaderWidgetTemplate) {
            _eliteHeaderWidget = Instantiate(_eliteHeaderWidgetTemplate, _contentRoot.Get());
            _eliteHeaderWidget->Owner().SetActive(true);
            _eliteHeaderWidget->Initialize(_challengeInstance, [this] { OnEnterEliteTiers(); });
            eliteEntries.push_back(&_eliteHeaderWidget->GetTransform());
        }
        // A player who has joined gets the description and elite tiers directly in the list.
        // Otherwise an expander stands in for them, and `OnEnterEliteTiers` fills it later.
        if (_challengeInstance->HasJoinedEliteChallenge()) {
            if (_eliteDescriptionWidgetTemplate) {
                _eliteDescriptionWidget = Instantiate(_eliteDescriptionWidgetTemplate, _contentRoot.Get());
                _eliteDescriptionWidget->SetActive(true);
                eliteEntries.push_back(&_eliteDescriptionWidget->GetTransform());
            }
            MakeEliteTiers(_contentRoot);
            // The tiers were made lowest first, so walking backwards puts the highest at the top.
            for (auto tier = _eliteTierWidgets.rbegin(); tier != _eliteTierWidgets.rend(); ++tier)
                eliteEntries.push_back(&(*tier)->GetTransform());
        } else if (_eliteExpanderWidgetTemplate) {
            _eliteExpanderWidget = Instantiate(_eliteExpanderWidgetTemplate, _contentRoot.Get());
            _eliteExpanderWidget->Owner().SetActive(true);
            _eliteExpanderWidget->Setup(static_cast<int>(elite->RewardTiers.size()), _scrollSnapping);
            eliteEntries.push_back(&_eliteExpanderWidget->GetTransform());
        }
        if (_eliteDividerWidgetTemplate) {
            _eliteDividerWidget = Instantiate(_eliteDividerWidgetTemplate, _contentRoot.Get());
            _eliteDividerWidget->SetActive(true);
            eliteEntries.push_back(&_eliteDividerWidget->GetTransform());
        }
    }
    if (_contentLayoutGroup) {
        Vec4 padding = _contentLayoutGroup->Padding();
        padding.w = static_cast<float>(elite ? _paddingWithElite : _paddingWithoutElite);
        _contentLayoutGroup->SetPadding(padding);
    }

    // The stage shown may have opened since the display (a skip, or a stage fallen due): its tiers are claimed
    // through its own offset.
    const ChallengeInstanceData::Tiers tiers = _challengeInstance->GetRewardTiers();
    // Kept for `HandleClaimRewardClicked`. It has to be read together with the tiers, as widget
    // indices count within the tiers shown here.
    _indexOffset = _challengeInstance->GetIndexOffset();
    std::vector<int> required;
    // A null tier counts as score 0 and is not skipped, so that tiers, bands and widgets keep the
    // same indices.
    for (const Shared<RewardTierData>& tier : tiers)
        required.push_back(tier ? tier->RequiredScore : 0);
    _bands = ScoreBands(required);
    Ref<DailyChallengeTierWidget> scrollTarget;
    const auto lastSeen = static_cast<float>(_challengeInstance->LastSeenScore);
    for (size_t index = 0; index < tiers.size(); ++index) {
        const Ref<DailyChallengeTierWidget> widget = Instantiate(_tierWidgetTemplate, _contentRoot.Get());
        widget->Owner().SetName("Tier" + std::to_string(index + 1)); // by its place from the lowest, for scripts
        widget->Owner().SetActive(true);
        widget->Initialize(
            _challengeInstance, tiers[index], [this](int tierIndex) { HandleClaimRewardClicked(tierIndex); },
            static_cast<int>(index), _tooltipContainer, _renderCamera, _renderModelsRoot);
        // Starts from the last seen score, so that a climb has something to fill; without a climb
        // the two scores don't differ upwards.
        widget->SetupScoreLimits(lastSeen, _bands[index].first, _bands[index].second);
        widget->SetupColorSchema(schemaId);
        // Tiers are visited lowest first, so this keeps the lowest unclaimed one as the place to
        // scroll to.
        if (!scrollTarget && tiers[index] && Unclaimed(*tiers[index]))
            scrollTarget = widget;
        _tierWidgets.push_back(widget);
    }
    // The highest tier on top, under the elite section. Every tier is told its place among all the entries, so
    // only the list's own top and bottom carry the end strips.
    const int count = static_cast<int>(_tierWidgets.size());
    // With a header, a description, two elite tiers, a divider and three regular tiers the total
    // is 8: the elite section takes places 0 to 4, Tier3 gets 5 and Tier1 gets 7, the last.
    const int total = static_cast<int>(eliteEntries.size()) + count;
    int sibling = 0;
    for (Transform* entry : eliteEntries) {
        for (const Ref<EliteChallengeTierWidget>& tier : _eliteTierWidgets)
            if (tier && &tier->GetTransform() == entry)
                tier->SetWidgetIndex(sibling, total);
        entry->SetSiblingIndex(sibling++);
    }
    for (int index = 0; index < count; ++index) {
        const Ref<DailyChallengeTierWidget>& widget = _tierWidgets[count - 1 - index];
        widget->GetTransform().SetSiblingIndex(sibling);
        widget->SetWidgetIndex(sibling++, total);
    }
    // An unclaimed tier takes precedence over the elite section. The canvases are updated first
    // because the new entries need their layout before a scroll position can be worked out.
    if (!isAnimating && _scrollSnapping) {
        if (scrollTarget) {
            Canvas::ForceUpdateCanvases();
            if (const RectTransform* rect = scrollTarget->GetTransform().AsRect())
                _scrollSnapping->ScrollToElement(*rect);
        } else if (elite && elite->Unlocked && _eliteHeaderWidget) {
            Canvas::ForceUpdateCanvases();
            _scrollSnapping->SetScrollPos(1);
        }
    }
    if (challenges.GetEliteChallengeStatus(*_challengeInstance) == EliteChallengeStatus::Eligible) {
        // The reminder component is added once and then set up again at each refresh that finds
        // the player eligible.
        if (!_joinReminder)
            _joinReminder = Owner().AddComponent<EliteChallengeJoinReminder>();
        _joinReminder->Setup(_challengeInstance, _scrollSnapping, _eliteTooltipAnchor, _tooltipContainer);
    }
}

// Creates the elite tiers lowest first under the given parent: the list itself for a player who
// has joined, or the expander's root. The callers put them in display order afterwards.
void ChallengeWidget::MakeEliteTiers(const Ref<Transform>& parent) {
    const Shared<EliteChallengeInstanceData>& elite = _challengeInstance->EliteChallenge;
    if (!elite || !_eliteTierWidgetTemplate || !parent)
        return;
    for (size_t index = 0; index < elite->RewardTiers.size(); ++index) {
        const Ref<EliteChallengeTierWidget> widget = Instantiate(_eliteTierWidgetTemplate, parent.Get());
        widget->Owner().SetName("EliteTier" + std::to_string(index + 1));
        widget->Owner().SetActive(true);
        // The claim callback is null, so these tiers never reach `HandleClaimRewardClicked`, whose
        // index refers to the regular tiers.
        widget->Initialize(_challengeInstance, elite->RewardTiers[index], nullptr, static_cast<int>(index),
                           _tooltipContainer, _renderCamera, _renderModelsRoot);
        _eliteTierWidgets.push_back(widget);
    }
}

// Run by the elite header's callback. Without an expander there is nothing to fill, as is the case
// when `RefreshUI` has put the elite tiers straight into the list.
void ChallengeWidget::OnEnterEliteTiers() {
    if (!_challengeInstance || !_eliteExpanderWidget || !_eliteExpanderWidget->Root())
        return;
    const Ref<Transform> root = _eliteExpanderWidget->Root();
    if (_eliteDescriptionWidgetTemplate && !_eliteDescriptionWidget) {
        _eliteDescriptionWidget = Instantiate(_eliteDescriptionWidgetTemplate, root.Get());
        _eliteDescriptionWidget->SetActive(true);
        _eliteDescriptionWidget->GetTransform().SetSiblingIndex(1);
    }
    MakeEliteTiers(root);
    // Place 1 belongs to the description, so the tiers begin at 2, highest first: with three of
    // them, EliteTier3 gets 2 and EliteTier1 gets 4.
    int sibling = 2;
    for (auto tier = _eliteTierWidgets.rbegin(); tier != _eliteTierWidgets.rend(); ++tier)
        (*tier)->GetTransform().SetSiblingIndex(sibling++);
    // Comes last, when the contents are already in place.
    _eliteExpanderWidget->Expand();
}

// Puts the player's own marker on the tier whose band holds the score. Before a climb that is the
// last seen score, so the marker starts where the player left it and `AnimateProgress` can move
// it.
void ChallengeWidget::ShowMeIndicator(bool animating) {
    if (_tierWidgets.empty() || !_challengeInstance)
        return;
    Canvas::ForceUpdateCanvases();
    ChallengeManager& challenges = AppManagers::Challenges();
    const Shared<ChallengeMetaPlayer> me = challenges.GetDummyMePlayer(*_challengeInstance);
    const auto score = static_cast<float>(animating ? _challengeInstance->LastSeenScore : me->Score);
    // A score that no band holds falls to the highest tier. With bands ending at 150, 300 and 800,
    // a score of 150 belongs to the second tier and 900 stays with the third.
    size_t holder = _tierWidgets.size() - 1;
    for (size_t index = 0; index < _bands.size(); ++index)
        if (score >= _bands[index].first && score < _bands[index].second) {
            holder = index;
            break;
        }
    const Shared<ChallengeUIData> uiData = challenges.GetChallengeUIData(_challengeInstance->ChallengeID);
    _meIndicator = _tierWidgets[holder]->CreatePlayerIndicator(
        me, [this](const Shared<ChallengeMetaPlayer>& player, Ref<Transform> root) { ToggleTooltip(player, root); },
        uiData ? uiData->AvatarDecorationSprite : std::string());
}

// Spreads one climb over the tiers it crosses, one after another, while the list scrolls and the
// marker moves alongside. Expects the list to be built and `LastSeenScore` still to hold the old
// value.
void ChallengeWidget::AnimateProgress() {
    const auto lastSeen = static_cast<float>(_challengeInstance->LastSeenScore);
    const auto current = static_cast<float>(_challengeInstance->CurrentScore);
    _animatingTiers.clear();
    float weights = 0;
    for (size_t index = 0; index < _tierWidgets.size(); ++index) {
        // Keeps the tiers whose band overlaps the climb. From 150 to 320, a band of 0 to 150 is
        // left out because it was already full, while 150 to 300 and 300 to 800 take part.
        if (!(_bands[index].second > lastSeen && _bands[index].first <= current))
            continue;
        const float weight = _tierWidgets[index]->GetRelativeAnimationTime(lastSeen, current);
        _animatingTiers.push_back({_tierWidgets[index], weight});
        weights += weight;
    }
    if (_animatingTiers.empty()) {
        AppLegacyLoggers::Instance().UI.Error("No affected widgets found. Investigate!");
        return;
    }
    // The more of the list the climb crosses, the further along the curve the duration is read. If
    // 2 of 4 tiers take part, the curve is read at 0.5; should it give 0.5 with limits of 1 and 3
    // seconds, the climb lasts 2. The clamp keeps an overshooting curve within the limits.
    const float share = static_cast<float>(_animatingTiers.size()) / static_cast<float>(_tierWidgets.size());
    const float blend = std::clamp(_durationSelectionCurve.Evaluate(share), 0.0f, 1.0f);
    const float totalTime = _minDuration + (_maxDuration - _minDuration) * blend;
    // Tiers that the climb only grazes weigh nothing; then each takes an even share rather than dividing by zero.
    const float timePerWeight =
        weights > 0 ? totalTime / weights : totalTime / static_cast<float>(_animatingTiers.size());
    // Goes with the even share above: at weight 1, each tier's time equals that share. Left at 0,
    // the tiers would all finish at once.
    if (weights <= 0)
        for (ChallengeWidgetAnimatingTier& tier : _animatingTiers)
            tier._animationWeight = 1;
    // Both ends are copied before `AnimateNextTier` runs, since that may remove entries from the
    // queue.
    const Ref<DailyChallengeTierWidget> first = _animatingTiers.front().TierWidget;
    const Ref<DailyChallengeTierWidget> last = _animatingTiers.back().TierWidget;
    const bool several = _animatingTiers.size() > 1;
    AnimateNextTier(timePerWeight, _animationDelay);

    if (_scrollSnapping) {
        Canvas::ForceUpdateCanvases();
        // Jumps to the first tier without an animation, so the player sees where the climb begins.
        // The slow scroll to the last tier follows after its own delay and is needed just when
        // several tiers take part.
        if (const RectTransform* rect = first->GetTransform().AsRect())
            _scrollSnapping->ScrollToElement(*rect, 0);
        if (several)
            Tween::Delay(*this, _scrollStartDelay, [this, last, totalTime] {
                // Checked again when the delay is over, because a refresh may have destroyed the
                // tier by then.
                if (last && _scrollSnapping)
                    if (const RectTransform* rect = last->GetTransform().AsRect())
                        _scrollSnapping->ScrollToElement(*rect, totalTime, _animationScrollCurve);
            }).SetUnscaled();
    }
    if (_meIndicator) {
        // The marker is handed to the tier where the climb ends and travels for the full climb
        // time, a little behind the fill by `_playerMoveDelay`. The returned tween may be empty,
        // hence the check before it is configured.
        Tween move = last->AddPlayerIndicator(_meIndicator, current, totalTime);
        if (move) {
            move = move.SetDelay(_animationDelay + _playerMoveDelay).SetUnscaled();
            if (!_playerMoveCurve.IsEmpty())
                move.SetEase(_playerMoveCurve);
        }
    }
}

// Plays the front of the queue; its completion callback removes it and calls this again, until the
// queue is empty. The start delay applies to the first tier, and later ones follow without a
// pause.
void ChallengeWidget::AnimateNextTier(float timePerWeight, float delay) {
    if (_animatingTiers.empty() || !_challengeInstance)
        return;
    // A copy, because the entry itself is erased while the chain goes on.
    const ChallengeWidgetAnimatingTier next = _animatingTiers.front();
    if (!next.TierWidget) {
        _animatingTiers.erase(_animatingTiers.begin());
        return AnimateNextTier(timePerWeight, 0);
    }
    const auto current = static_cast<float>(_challengeInstance->CurrentScore);
    next.TierWidget
        ->AnimateTowardsScore(current, next._animationWeight * timePerWeight,
                              [this, timePerWeight] {
                                  // `ClearEntries` may have emptied the queue while the tier was
                                  // filling.
                                  if (!_animatingTiers.empty())
                                      _animatingTiers.erase(_animatingTiers.begin());
                                  AnimateNextTier(timePerWeight, 0);
                              })
        .SetDelay(delay)
        .SetUnscaled();
}

// The newest group replaces one still waiting to be placed, so the two can't both be drawn. A null
// group or an inactive widget starts nothing, but a waiting one is still cancelled.
void ChallengeWidget::HandleChallengeGroupUpdated(Shared<ChallengeGroup> group) {
    if (_pendingDisplay)
        StopRoutine(std::exchange(_pendingDisplay, RoutineId{}));
    if (group && Owner().ActiveInHierarchy())
        _pendingDisplay = StartRoutine(DisplayGroup(std::move(group)));
}

// Waits for the end of the frame so that the tiers are laid out before markers are placed on them.
// The group is taken by value, which keeps it alive across the wait.
Routine ChallengeWidget::DisplayGroup(Shared<ChallengeGroup> group) {
    Canvas::ForceUpdateCanvases();
    co_await EndOfFrame{};
    // Cleared once the wait is over, so the next update doesn't try to stop a routine that has
    // already moved on.
    _pendingDisplay = {};
    PlaceCompetitors(*group);
}

// Deals the competitors out to the tiers by score. The player is left out, as `ShowMeIndicator`
// makes that marker.
void ChallengeWidget::PlaceCompetitors(const ChallengeGroup& group) {
    std::vector<Shared<ChallengeMetaPlayer>> left;
    for (const Shared<ChallengeMetaPlayer>& player : group.Players)
        if (player && !player->IsMe)
            left.push_back(player);
    const auto toggle = [this](const Shared<ChallengeMetaPlayer>& player, Ref<Transform> root) {
        ToggleTooltip(player, root);
    };
    for (size_t index = 0; index < _tierWidgets.size(); ++index) {
        const bool lastTier = index + 1 == _tierWidgets.size();
        std::vector<Shared<ChallengeMetaPlayer>> here;
        // A placed player is taken off the remaining list, so nobody appears on two tiers. The
        // last tier takes whoever is left, including scores beyond its band: with a band of 300 to
        // 800, a score of 900 still lands there.
        std::erase_if(left, [&](const Shared<ChallengeMetaPlayer>& player) {
            const auto score = static_cast<float>(player->Score);
            if (!lastTier && !(score >= _bands[index].first && score < _bands[index].second))
                return false;
            here.push_back(player);
            return true;
        });
        if (_tierWidgets[index])
            _tierWidgets[index]->CreatePlayerIndicators(here, toggle);
    }
}

void ChallengeWidget::ToggleTooltip(const Shared<ChallengeMetaPlayer>& player, Ref<Transform> root) {
    if (_playerIndicatorTooltip && root)
        _playerIndicatorTooltip->ToggleToolTip(player, root);
}

// `index` is the tier's place in the list shown, while `tierIndex` is its place among all the
// challenge's tiers. With an offset of 3, a tap on the second tier shown, index 1, claims tier 4.
// Both are checked against their own list.
void ChallengeWidget::HandleClaimRewardClicked(int index) {
    if (!_challengeInstance || index < 0 || index >= std::ssize(_tierWidgets))
        return;
    const int tierIndex = index + _indexOffset;
    if (tierIndex < 0 || tierIndex >= std::ssize(_challengeInstance->RewardTiers) ||
        !_challengeInstance->RewardTiers[tierIndex])
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    RewardTierData& tier = *_challengeInstance->RewardTiers[tierIndex];
    // Comes before the rewards are collected, so that a multiplier set here can still count
    // towards them.
    challenges.TestForOptionalMultiplier(tier);
    const RewardList rewards = RewardsManager::GetClaimableRewardsForTier(tier, -1);
    const Ref<DailyChallengeTierWidget> widget = _tierWidgets[index];
    const bool showViews = RewardsManager::ContainsNotConsumableReward(rewards);
    // A reward that isn't consumable sends the whole list to the reward views; otherwise the
    // rewards fly from their slots. The list is collected before `ClaimReward` changes the tier.
    if (showViews) {
        if (RewardViewSystem* views = RewardViews())
            views->ShowMultipleRewardViews(rewards, RewardPlacement::ChallengeRewards);
    } else {
        for (const Shared<RewardItemData>& reward : rewards)
            if (reward && reward->HasFlyingFeedback())
                FlyFrom(*reward, *widget->GetRewardRootForFlyingSprite(*reward));
    }
    challenges.ClaimReward(_challengeInstance, tier, tierIndex, false, _challengeInstance->LastSeenGroupId);
    if (widget)
        widget->RefreshState();
    // With reward views open, the refresh waits for `OnLastRewardShown`, which calls `RebuildUI`.
    if (!showViews)
        RebuildUI();
}

// Sets up the cost block and the next stage block from scratch for the current state; used on
// display and after a skipped stage.
void ChallengeWidget::RefreshAccess() {
    if (!_challengeInstance)
        return;
    const AccessState state = AppManagers::Challenges().GetAccessState(*_challengeInstance);
    if (_challengeCostWidget)
        _challengeCostWidget->Initialize(_challengeInstance, state, _accessEnabled);
    UpdateNextStage(state);
}

// Updates the cost block and the next stage block after a claim. The tier list stays as it is, so
// its widgets and scroll position survive.
void ChallengeWidget::RebuildUI() {
    if (!_challengeInstance)
        return;
    const AccessState state = AppManagers::Challenges().GetAccessState(*_challengeInstance);
    if (_challengeCostWidget)
        _challengeCostWidget->UpdateVisuals(state);
    UpdateNextStage(state);
}

// Expects a challenge, which both callers have checked. The block is offered while the next stage
// is gated, or when access is free and the current stage is finished and claimed; the everyday
// challenge never gets it.
void ChallengeWidget::UpdateNextStage(AccessState state) {
    if (!_nextStageWidget)
        return;
    const bool offer = !_challengeInstance->Default &&
                       (state == AccessState::Gated ||
                        (state == AccessState::FreeAccess && _challengeInstance->IsCompleteAndClaimed()));
    if (!offer)
        return _nextStageWidget->Deactivate(false);
    _nextStageWidget->Owner().SetActive(true);
    _nextStageWidget->Initialize(_challengeInstance, [this] { OnSkipStage(); });
}

// The new stage has other tiers, so the list is rebuilt. That drops the player's marker, which is
// why it is placed again afterwards, and without a climb.
void ChallengeWidget::OnSkipStage() {
    RefreshAccess();
    RefreshUI(false);
    ShowMeIndicator(false);
}

VORN_REFLECT(ChallengeWidget, BaseChallengeWidget) {
    // Lists the templates, references and timings. The widgets made from the templates, the bands
    // and the climb's queue are not listed, since each refresh creates them.
    FIELDS(_contentRoot, _tierWidgetTemplate, _eliteTierWidgetTemplate, _eliteHeaderWidgetTemplate,
           _eliteExpanderWidgetTemplate, _eliteDescriptionWidgetTemplate, _eliteDividerWidgetTemplate,
           _challengeCostWidget, _contentLayoutGroup, _paddingWithElite, _paddingWithoutElite, _scrollSnapping,
           _playerIndicatorTooltip, _eliteTooltipAnchor, _animationDelay, _scrollStartDelay, _minDuration, _maxDuration,
           _durationSelectionCurve, _animationScrollCurve, _playerMoveCurve, _playerMoveDelay, _nextStageWidget);
}

} // namespace VORN::Tarnox
