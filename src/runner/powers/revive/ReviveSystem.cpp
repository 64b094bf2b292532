/*
 * Keeps the price of reviving, the bonus on offer and the hint for one run, and clears the track
 * around a revived runner. `CreateActiveBonus` draws the offer from the loot tables by the count
 * of ad revives so far, and `_activeBonus` holds it. Reviving with currency drops that offer,
 * while an ad revive keeps it until `ActivateReviveBonus` raises the event channels of its
 * rewards. `Reset` puts the price, the count and the offer back for a new run.
 */
#include "runner/powers/revive/ReviveSystem.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "foundation/common/SystemProvider.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/economy/RewardsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/economy/LootTableData.h"
#include "records/economy/LootTableDataCollection.h"
#include "records/economy/RewardItemData.h"
#include "records/run/RunConfigurationData.h"
#include "records/time/AppTime.h"
#include "records/world/Layers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/DeathCause.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/powers/revive/ActiveMultipleReviveBonus.h"
#include "runner/powers/revive/ActiveSingleReviveBonus.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/session/RunVariableMilestoneProvider.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/TarnoxEntity.h"
#include "runner/world/entities/TarnoxEntityHelper.h"

namespace VORN::Tarnox {

namespace {

// The run configuration, and the costs in it, must be loaded before anything here is called.
const RunConfigurationData& Configuration() {
    return *GameDataManager::Instance().RunConfiguration();
}

const ReviveCostsData& Costs() {
    return *Configuration().ReviveCosts;
}

/// Null, with a line in the log, for a table that the game data lacks.
Shared<RewardItemData> Draw(const std::string& tableId) {
    if (const Shared<LootTableData> table = GameDataManager::Instance().LootTables()->GetLootTableData(tableId))
        return RewardsManager::GetRewardItemFromLootTable(table, -1);
    EngineLog::Warning("The revive bonus table " + tableId + " does not exist.");
    return nullptr;
}

/// One from each table, with no doubles and no pair that is not allowed.
RewardList GetMultipleReviveItems(const ReviveWithMultipleBonusData& data, const std::vector<std::string>& tableIds) {
    // Bounds the redraws, as a table may hold nothing but refused items and the loop would then
    // never end.
    constexpr int MaxDraws = 4;
    RewardList items;
    std::vector<std::string> drawnIds;
    for (const std::string& tableId : tableIds) {
        Shared<RewardItemData> item;
        for (int draw = 0; draw < MaxDraws && !item; ++draw) {
            item = Draw(tableId);
            if (item && (std::ranges::count(drawnIds, item->ID) > 0 || data.IsIllegalCombination(drawnIds, item->ID)))
                item = nullptr;
        }
        // After four failed draws the fallback table gets one. If that gives nothing either, the
        // table is passed over, so the list can be shorter than `tableIds`.
        if (!item && !(item = Draw(data.FallbackBonusTable)))
            continue;
        drawnIds.push_back(item->ID);
        items.push_back(item);
    }
    return items;
}

} // namespace

// Without this, the raised price and the ad count would carry over from the run before.
void ReviveSystem::Reset() {
    _currentReviveCost->SetValue(Costs().BaseKeyCost);
    _reviveWithAdsCount->SetValue(0);
    HasRevived = false;
    _activeBonus = nullptr;
}

// Also writes the price: an early first death lowers it to the short-run base, from which later
// increases then grow. After a revive the base is left alone, or the increase would be lost.
int ReviveSystem::GetReviveCost(float runTime) {
    if (!HasRevived && runTime < static_cast<float>(Costs().ShortRunTimeSec))
        _currentReviveCost->SetValue(Costs().ShortRunBaseKeyCost);
    return ReviveCost();
}

// With the offer dropped, a later `ActivateReviveBonus` gives nothing.
void ReviveSystem::OnRevivedWithCurrency() {
    _activeBonus = nullptr;
    IncreaseCost();
    HasRevived = true;
}

// The offer stays in place here, for `ActivateReviveBonus` to hand out. The new count decides
// which tables the next offer draws from.
void ReviveSystem::OnRevivedWithAd() {
    _reviveWithAdsCount->SetValue(_reviveWithAdsCount->Value() + 1);
    if (Costs().IncreaseKeyCostWhenAdReviving)
        IncreaseCost();
    HasRevived = true;
}

// From a price of 2, an inflation of 3 gives 5 and then 8, while a multiplier of 3 gives 6 and
// then 18. A price of 0 stays 0 under the multiplier.
void ReviveSystem::IncreaseCost() {
    const bool isAdditive = Costs().KeyCostGrowthModel == GrowthModel::Additive;
    _currentReviveCost->SetValue(isAdditive ? ReviveCost() + Costs().KeyCostInflation
                                            : ReviveCost() * Costs().KeyCostMultiplier);
}

Shared<BaseActiveReviveBonus> ReviveSystem::CreateActiveBonus() {
    const ReviveCostsData& costs = Costs();
    // Counts the ad revives before this one, so it is 0 for the first offer of a run.
    const int adRevives = _reviveWithAdsCount->Value();
    if (costs.ReviveWithMultipleAdsEnabled) {
        const Shared<ReviveWithMultipleBonusData> data = Configuration().ReviveWithMultipleBonusData;
        RewardList items;
        if (!data) {
            EngineLog::Warning(
                "The run configuration has no reviveWithMultipleBonusData; the revive comes without bonus.");
        } else {
            // The main tables need both the run's and the day's cap unspent; otherwise the
            // secondary ones serve up to their own cap. With a main cap of 1 and a bonus cap of 3,
            // the first offer is main, the next two are secondary and the fourth is empty. Once
            // the day's cap is spent, the first is secondary too.
            const int today =
                AppManagers::Profiles().Current->AdPlacement->GetMultipleReviveCount(AppCore::Time().ClientTime());
            if (adRevives < costs.ReviveWithMultipleAdsPerRunCapMain && today < costs.ReviveWithMultipleAdsDailyCap)
                items = GetMultipleReviveItems(*data, data->MainBonusTables);
            else if (adRevives < costs.ReviveWithBonusPerRunCap)
                items = GetMultipleReviveItems(*data, data->SecondayBonusTables);
        }
        // An offer is made even with no items, so the caller gets an object whose `HasBonus` is
        // false rather than null. Missing data leaves its timeouts at the defaults of
        // `ReviveData`.
        return _activeBonus = New<ActiveMultipleReviveBonus>(data ? *data : ReviveData(), std::move(items));
    }

    const Shared<ReviveWithSingleBonusData> data = Configuration().ReviveWithSingleBonusData;
    // Stays null without data or once the run's cap is reached, and the offer then has no bonus.
    Shared<RewardItemData> item;
    if (!data)
        EngineLog::Warning("The run configuration has no reviveWithSingleBonusData; the revive comes without bonus.");
    else if (adRevives < costs.ReviveWithAdsPerRunCap)
        item = Draw(adRevives == 0 ? data->InitialBonusTable : data->SubsequentBonusTable);
    return _activeBonus = New<ActiveSingleReviveBonus>(data ? *data : ReviveData(), std::move(item));
}

// A single bonus counts as 0, since no ad unlocks it.
int ReviveSystem::BonusItemsUnlockedByAds() const {
    const auto multiple = _activeBonus.As<ActiveMultipleReviveBonus>();
    return multiple ? static_cast<int>(multiple->UnlockedBonusDatas.size()) : 0;
}

void ReviveSystem::ActivateReviveBonus() {
    // Taken out before any channel is raised, so that a second call cannot give the same rewards
    // again.
    const Shared<BaseActiveReviveBonus> bonus = std::exchange(_activeBonus, nullptr);
    if (!bonus || !bonus->HasBonus())
        return;
    // An id without a channel is passed over silently.
    const auto raise = [this](const std::string& id) { _bonusIdsToEventChannels.TryInvokeEvent(id); };
    if (const auto single = bonus.As<ActiveSingleReviveBonus>())
        return raise(single->ReviveBonus());
    // Goes through the unlocked rewards only; an offer of three with one unlocked raises one
    // channel.
    for (const Shared<RewardItemData>& item : bonus.As<ActiveMultipleReviveBonus>()->UnlockedBonusDatas)
        raise(item->ID);
}

void ReviveSystem::ClearArea(Vec3 position) const {
    const CharacterInfo& character = *SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter();
    // He would fall through the floor that he stands on.
    const bool gatesStay =
        character.Stumble()->LastDeathCause.Type == DeathCauseType::Boundary && IsAboveGateEntity(position);
    // A faster runner needs more clear track: a distance of 40 at a speed modifier of 1.5 clears
    // 60.
    const float length = static_cast<float>(_cleanupDistance) * character.Motor()->SpeedModifier();
    for (const Ref<TarnoxEntity>& entity : TarnoxEntityHelper::FindEntitiesWithinBox(position, length)) {
        const Ref<EntityType> type = entity->EntityType();
        // Entities without a type stay, as do those whose type is not marked for clearing. Gates
        // are spared only after a boundary death above one.
        if (type && type->ShouldClearOnRevive && !(gatesStay && type == _gateEntityType))
            entity->Disable();
    }
}

// Looks at everything hit within reach, not just the nearest, so a gate under another entity still
// counts.
bool ReviveSystem::IsAboveGateEntity(Vec3 position) const {
    constexpr float Reach = 50;
    const auto below = TarnoxEntityHelper::FindEntitiesInDirection(
        position, {0, -1, 0}, Reach, Layers::Environment.Mask() | Layers::UpperFloor.Mask());
    return std::ranges::any_of(below, [&](const auto& entity) { return entity->EntityType() == _gateEntityType; });
}

void ReviveSystem::SelectReviveHint() {
    CoreRunnerManager& runner = AppManagers::CoreRunner();
    ChallengeManager& challenges = AppManagers::Challenges();
    const Shared<ChallengeInstanceData> challenge = challenges.GetCurrentChallenge();
    const Shared<ChallengeDataCollection> data = GameDataManager::Instance().Challenges();
    // A challenge that the game data does not know is treated as no challenge, and the hint then
    // comes from the run's ungrouped milestones.
    const Shared<ChallengeData> challengeData = challenge && data ? data->GetById(challenge->ChallengeID) : nullptr;
    // A challenge's milestones without a look of their own are in the default group, and so is the hint for them.
    const Shared<MilestoneDisplayData> display = challengeData ? challengeData->MilestoneDisplayData : nullptr;
    const Shared<MilestoneProvider> next =
        challengeData ? runner.GetNextMilestone(display ? display->GroupId : std::string()) : runner.GetNextMilestone();
    // A provider of its own, which does not listen: the screen reads it while the run stands still.
    CurrentMilestoneProvider =
        next ? MilestoneProviderFactory::GetProvider(next->data, runner.RunSessionData) : nullptr;
}

VORN_REFLECT(ReviveSystem, AssetSystem) {
    FIELDS(_cleanupDistance, _currentReviveCost, _reviveWithAdsCount, _gateEntityType, _bonusIdsToEventChannels);
}

} // namespace VORN::Tarnox
