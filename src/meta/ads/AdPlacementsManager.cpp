/*
 * Decides whether rewarded videos and interstitials may be shown, requests them from AdManager and
 * grants the rewards. Placements and caps come from game data; the views held against them come
 * from the current profile's model and from counts kept for the session. Counting and paying are
 * separate steps: NotifyRewardedAdShown records a view, while AddRewardFromAd or, for the daily
 * video, HandleDailyVideoWatchedSuccessfully grants the reward. Nearly everything here needs
 * processed game data or a loaded profile, because Data and Model dereference them directly.
 */
#include "meta/ads/AdPlacementsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/random/MTRandomGen.h"
#include "foundation/random/VornRandom.h"
#include "meta/economy/RewardsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsDataCollection.h"
#include "records/ads/DailyVideoPlacement.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"

namespace VORN::Tarnox {
namespace {

using Ads::AdManager;

AdPlacementsModel& Model() {
    return *AppManagers::Profiles().Current->AdPlacement;
}

const AdPlacementsDataCollection& Data() {
    return *GameDataManager::Instance().AdPlacements();
}

/// Null when the game data has no daily video, or its placement no loot table.
Shared<LootTableData> DailyVideoTable() {
    const Shared<DailyVideoPlacement>& daily = Data().DailyVideoPlacement;
    return daily ? daily->RewardLootTable() : nullptr;
}

// `key` selects the member to compare, so one search serves both ID and AdPlacementID. The first
// match wins, and no match gives null.
template <class T>
Shared<T> Find(const std::vector<Shared<T>>& placements, std::string BaseAdPlacementData::* key, std::string_view id) {
    const auto found = std::ranges::find_if(placements, [&](const Shared<T>& data) { return (*data).*key == id; });
    return found == placements.end() ? nullptr : *found;
}

Shared<AdPlacementData> FindVideo(std::string BaseAdPlacementData::* key, std::string_view id) {
    // The daily video is held apart from the AdPlacements list, so it is tried first; searching
    // the list alone could miss it.
    if (const auto& daily = Data().DailyVideoPlacement; daily && (*daily).*key == id)
        return daily;
    return Find(Data().AdPlacements, key, id);
}

// With a cap of 3, a count of 2 is still below it and 3 has reached it. Uncapped is a marker and
// not a number of views, so it must be ruled out before the comparison.
bool HasReached(int cap, int count) {
    return cap != AdPlacementsManager::Uncapped && count >= cap;
}

} // namespace

void AdPlacementsManager::Initialize() {
    // The same reset hangs on all three events, because a loaded or merged profile may bring
    // counts from another day.
    AppManagers::Profiles().OnProfileLoaded.Add(this, &ResetAdPlacementsCap);
    AppManagers::Profiles().OnProfileMerged.Add(this, &ResetAdPlacementsCap);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ResetAdPlacementsCap);
    // Data without the daily video is read safely: it is capped, and no video's reward looks for it.
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [] {
        if (const auto placements = GameDataManager::Instance().AdPlacements();
            placements && !placements->DailyVideoPlacement)
            AppLegacyLoggers::Instance().Ads.Warning("[AdPlacementsManager] The game data has no daily video");
    });
}

Shared<AdPlacementData> AdPlacementsManager::GetAdPlacementData(const AdPlacementOptionsId& option) {
    return FindVideo(&BaseAdPlacementData::ID, option.Value);
}

Shared<AdPlacementData> AdPlacementsManager::GetAdPlacementByPlacementId(std::string_view placementId) {
    return FindVideo(&BaseAdPlacementData::AdPlacementID, placementId);
}

// Compares with ID, whereas GetAdPlacementByPlacementId compares with AdPlacementID.
Shared<InterstitialPlacementData> AdPlacementsManager::GetInterstitialPlacement(std::string_view placementId) {
    return Find(Data().InterstitialsData->InterstitialPlacements, &BaseAdPlacementData::ID, placementId);
}

Shared<AdPlacementData> AdPlacementsManager::GetAdPlacementForMultiplier(int multiplierIndex) {
    using Id = AdPlacementOptionsId;
    // The index is a position in this list and not the multiplier itself: 0 is the doubler, 1 the
    // tripler, 2 the quadrupler, and 3 or more the last entry. The clamp sends negative indices to
    // the doubler.
    const std::array ids = {&Id::RewardDoublerID, &Id::RewardTriplerID, &Id::RewardQuadruplerID,
                            &Id::RewardMultiplierFiveAndHigher};
    return GetAdPlacementData(*ids[std::clamp<int>(multiplierIndex, 0, ids.size() - 1)]);
}

bool AdPlacementsManager::IsRviEnabled(const Shared<AdPlacementData>& data) {
    return data && data->RviEnabled && RequirementsFactory::Validate(data->RviRequirements, false);
}

bool AdPlacementsManager::IsAdPlacementCapped(const Shared<BaseAdPlacementData>& data) const {
    // A null placement counts as capped, and ShouldShowInterstitial relies on this. AlwaysCapped
    // in either cap settles the matter before any view is counted.
    if (!data || data->SessionCap == AlwaysCapped || data->DailyCap == AlwaysCapped)
        return true;
    const std::string& id = data->AdPlacementID;
    return AdManager::Instance().IsRewardedAdCapped(id) ||
           HasReached(data->DailyCap, Model().AdPlacementsDailyViews.GetAdsShown(id)) ||
           HasReached(data->SessionCap, GetSessionViews(id));
}

// Tells whether views have used up the daily cap. A placement marked AlwaysCapped therefore
// answers false here, although IsAdPlacementCapped calls it capped.
bool AdPlacementsManager::IsDailyCapReached(const BaseAdPlacementData& data) const {
    return data.DailyCap != AlwaysCapped &&
           HasReached(data.DailyCap, Model().AdPlacementsDailyViews.GetAdsShown(data.AdPlacementID));
}

void AdPlacementsManager::ResetAdPlacementsCap() {
    // Game data can trigger this as well as a profile, so there may be no current profile, and
    // Model would then dereference null.
    if (!AppManagers::Profiles().Current)
        return;
    // Any difference in the day of the year resets the model, so a clock set back to another day
    // does so too.
    if (AppCore::Time().ClientTime().DayOfYear() != Model().AdPlacementsDailyViews.LastCapReset.DayOfYear())
        Model().Reset();
}

// Both counts are updated before the event is raised, so a listener that asks about caps already
// sees this view included.
void AdPlacementsManager::NotifyRewardedAdShown(const AdPlacementData& data) {
    AddSessionVisualization(data.AdPlacementID);
    Model().UpdateVisualizations(data.AdPlacementID);
    OnAdVisualizationFinished.Raise(data.AdPlacementID);
}

void AdPlacementsManager::AddSessionVisualization(std::string_view id) {
    _adPlacementsSessionViews.AddVisualization(id, AppCore::Time().ClientTime());
}

void AdPlacementsManager::RequestRewardedVideo(const std::string& placement, Ads::RequestType requestType,
                                               CancellationSource tokenSource,
                                               const Delegate<Ads::AdResponse>& adResponse, bool notify) {
    // `notify` controls just the event, which goes out before the request; the request itself is
    // made either way.
    if (notify)
        OnRewardedAdRequested.Raise(placement);
    AdManager::Instance().RequestRewardedAd(placement, requestType, std::move(tokenSource), adResponse);
}

// The daily video comes first, because its reward is drawn from the preloaded list. Other
// placements give their fixed reward if they have one, and otherwise a roll on their loot table.
// Null means that there is nothing to grant.
Shared<RewardItemData> AdPlacementsManager::GetNextVideoReward(const AdPlacementData& data) {
    if (const Shared<DailyVideoPlacement>& daily = Data().DailyVideoPlacement; daily && data.ID == daily->ID)
        return GetNextDailyVideoReward();
    if (data.Reward)
        return data.Reward;
    const Shared<LootTableData> table = data.RewardLootTable();
    return table ? RewardsManager::GetRewardItemFromLootTable(table, -1) : nullptr;
}

// Grants the reward without moving the daily video's index on; that belongs to
// HandleDailyVideoWatchedSuccessfully.
void AdPlacementsManager::AddRewardFromAd(const AdPlacementData& data) {
    if (const Shared<RewardItemData> reward = GetNextVideoReward(data))
        AddRewardFromAd(reward);
    else
        _logger.Warning("Error fetching next reward for placement id : " + data.AdPlacementID);
}

void AdPlacementsManager::AddRewardFromAd(const Shared<RewardItemData>& reward) {
    AppManagers::Rewards().AddRewardToWallet(reward, RewardOrigin::RewardedVideo);
}

int AdPlacementsManager::GetDailyVideoEndRunCap() {
    return Data().DailyVideoPlacement ? Data().DailyVideoPlacement->EndRunSessionCap : 0;
}

int AdPlacementsManager::GetNextDailyVideoIndex() {
    return Model().TotalDailyCount;
}

int AdPlacementsManager::DailyVideoFixedPrizesCount() {
    const Shared<LootTableData> table = DailyVideoTable();
    return table ? static_cast<int>(table->RewardOverrides.size()) : 0;
}

// Builds the list on demand and keeps it until it is cleared or the model's seed is zero. The
// result refers to the member itself, so its contents change when the list is rebuilt. Without a
// loot table the list is empty.
const std::vector<Shared<RewardItemData>>& AdPlacementsManager::GetPreloadedDailyVideoRewards() {
    AdPlacementsModel& model = Model();
    if (!_dailyVideoRewards.empty() && model.DailyVideoRewardsSeed != 0)
        return _dailyVideoRewards;

    _dailyVideoRewards.clear();
    const Shared<LootTableData> table = DailyVideoTable();
    if (!table)
        return _dailyVideoRewards;
    // The seed has to be in the model before the generator below is built from it.
    model.TrySetDailyVideoSeed(AppCore::Time().ClientUnixToday());
    const int length = DailyVideoRewardsToPreload();
    // With five rewards to preload, a TotalDailyCount of 3 gives the indices 0 to 4, and a count
    // of 5 gives 5 to 9.
    const int first = model.TotalDailyCount >= length ? model.TotalDailyCount : 0;
    // One generator serves the whole batch, so each reward depends on the draws before it.
    // Changing the order or the number of draws changes the rewards for a given seed.
    VornRandom random(std::make_shared<MTRandomGen>(model.DailyVideoRewardsSeed));
    for (int index = first; index < first + length; ++index)
        _dailyVideoRewards.push_back(RewardsManager::GetSeededRewardItemFromLootTable(table, random, index));
    return _dailyVideoRewards;
}

Shared<RewardItemData> AdPlacementsManager::GetNextDailyVideoReward() {
    const auto& rewards = GetPreloadedDailyVideoRewards();
    // The index counts within the preloaded list, not within the day. When it falls outside, the
    // table's first entry supplies the reward, and null is returned if that is missing too.
    if (const int index = Model().DailyVideoRewardIndex; index >= 0 && index < std::ssize(rewards))
        return rewards[index];
    const Shared<LootTableData> table = DailyVideoTable();
    if (!table || !table->GetEntryAt(0))
        return nullptr;
    return RewardsManager::GetRewardFromEntry(table, *table->GetEntryAt(0));
}

void AdPlacementsManager::HandleDailyVideoWatchedSuccessfully(const Shared<RewardItemData>& reward) {
    // Must be tested before DailyVideoWatched records this video, so that the event marks the
    // first one of the day.
    if (Model().TotalDailyCount == 0)
        OnDailyVideoWatched.Raise();
    AddRewardFromAd(reward);
    Model().DailyVideoWatched();
    // At a multiple of the batch size the preloaded list is used up. Clearing it makes the next
    // look-up build a new batch, and the index must restart with it. `reward` may refer to an
    // element of that list, so it has to be granted before the clearing.
    if (Model().DailyVideoRewardIndex % DailyVideoRewardsToPreload() == 0) {
        Model().ResetDailyVideoRewardIndex();
        _dailyVideoRewards.clear();
    }
}

void AdPlacementsManager::PrepareInterstitials(const std::vector<InterstitialLocation>& locations,
                                               Ref<Ads::IInterstitialListener> listener) {
    using enum Ads::AdStatus;
    for (const InterstitialLocation location : locations) {
        Shared<Ads::AbstractInterstitial>& held = _interstitialStatus[location];
        // An interstitial that has neither succeeded nor failed is still pending, so it is kept
        // and no second one is requested for its location.
        if (held && held->Status() != Success && held->Status() != Failure)
            continue;
        // The finished one is dropped before the request, so that a failed response leaves the
        // location empty and the next call tries again.
        held = nullptr;
        const std::string name = EnumName(location);
        // `held` is captured by reference, so the entry in `_interstitialStatus` must stay where
        // it is until the response arrives. The name and the listener are copied, since they have
        // to outlast this loop.
        const auto onResponse = [&held, name, listener](const Ads::AdResponse& response) {
            if (response.Status == Ads::ResponseStatus::Success)
                held = AdManager::Instance().CreateInterstitial(name, listener);
        };
        OnInterstitialRequested.Raise(name);
        AdManager::Instance().RequestInterstitial(name, Ads::RequestType::Multiple, {}, {this, onResponse});
    }
}

InterstitialsGlobalCapData AdPlacementsManager::GetInsterstitialGlobalCapData() {
    // The first cap whose requirements hold is used, so the order in the game data is the order of
    // priority.
    for (const Shared<InterstitialsGlobalCapData>& cap : Data().InterstitialsData->GlobalCaps) {
        if (RequirementsFactory::Validate(cap->Requirements, true))
            return *cap;
    }
    // Applies when no cap matches: no session limit, 30 a day and 120 seconds between two
    // interstitials.
    return {.SessionCap = Uncapped, .DailyCap = 30, .MinInterval = 120};
}

bool AdPlacementsManager::ShouldShowInterstitial(std::string_view placementId) const {
    const InterstitialsGlobalCapData cap = GetInsterstitialGlobalCapData();
    const InterstitialViews& views = Model().InterstitialViews;
    // The global caps cover interstitials from all placements together; the placement's own caps
    // are checked at the end.
    if (HasReached(cap.DailyCap, views.DailyShowCount) || HasReached(cap.SessionCap, views.SessionShowCount))
        return false;
    // A clock that was set back must not hold interstitials off until it catches up.
    const double elapsed = (AppCore::Time().ClientTime() - views.LastTimeShown).TotalSeconds();
    // With an interval of 120, an elapsed time of 119 seconds holds the interstitial back and 120
    // lets it through.
    if (elapsed > 0 && elapsed < cap.MinInterval)
        return false;
    const Shared<InterstitialPlacementData> placement = GetInterstitialPlacement(placementId);
    // The order matters: an unknown placement is null and counts as capped, so its requirements
    // are never read.
    return !IsAdPlacementCapped(placement) && RequirementsFactory::Validate(placement->InterstitialRequirements, true);
}

// PrepareInterstitials requests ads under these names, so renaming an entry also changes the
// placement that is asked for.
VORN_ENUM(InterstitialLocation, AppOpen, ReturnFromRun, ReturnToMain, BeforeEndRun, BeforeReRun);

} // namespace VORN::Tarnox
