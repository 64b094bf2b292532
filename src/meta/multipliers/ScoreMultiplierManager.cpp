/*
 * Keeps each part of the starting score multiplier as its own stored sum and recomputes it when
 * its source, the shop, the game data or the profile reports a change. `Initialize` wires those
 * callbacks to the calculations, which overwrite their sums, so running one twice does no harm.
 * The getters only add up what is stored. Event bonuses wait in two maps keyed by item id and
 * reach the total through `RefreshAddedMultipliers`, for the selected character and board alone.
 */
#include "meta/multipliers/ScoreMultiplierManager.h"

#include "content/gamedata/GameDataManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/EventScoreMultiplier.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/events/CrewBonusData.h"
#include "records/events/CrewBonusEntryData.h"
#include "records/events/MissionsData.h"
#include "records/events/SeasonHuntData.h"
#include "records/powers/ActiveGameModifiers.h"
#include "records/requirements/RequirementWithOperatorInstance.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/run/RunStatus.h"
#include "records/run/TutorialModel.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {
namespace {

/// Empty outside a season that has one.
const CrewBonusData& CurrentCrewBonus() {
    // Static, so that the reference returned for "no bonus" stays valid. Otherwise the reference
    // points into the season's data, which the local `season` stops holding on return, so callers
    // use it at once and don't store it.
    static const CrewBonusData none;
    const Shared<SeasonHunt> season = AppManagers::Season().CurrentSeasonHunt;
    return season && season->Data && season->Data->CrewBonus && !season->IsExpired ? *season->Data->CrewBonus : none;
}

// Bonuses of 2, 3 and 5 with the first and last owned give 7. A source that was never registered
// counts as owning nothing and gives 0.
int OwnedBonus(const std::vector<CrewBonusEntryData>& crew, const ICrewMultiplierSource* owned) {
    int sum = 0;
    for (const CrewBonusEntryData& member : crew)
        sum += owned && owned->IsOwned(std::string_view(member.CrewId)) ? member.Bonus : 0;
    return sum;
}

struct RequirementBaseMultiplier final : RequirementWithOperatorIntInstance {
    using RequirementWithOperatorInstance::RequirementWithOperatorInstance;
    // Compares the lasting part only. With 4 from missions, 2 purchased and 3 from the selected
    // character, the requirement sees 6, not 9.
    bool Validate() override { return Compare(AppManagers::ScoreMultiplier().BaseMultiplier()); }
};
VORN_REQUIREMENT(BaseMultiplier, RequirementBaseMultiplier);

} // namespace

// Needs its sources set beforehand: the calculations would read one that is set later, but its
// changes would go unheard.
void ScoreMultiplierManager::Initialize() {
    const auto recalculateAll = [this](const auto&...) { RecalculateAllMultipliers(); };
    const auto refreshAdded = [this](const auto&...) { RefreshAddedMultipliers(); };
    // Raises the event itself because `CalculateCrewMultiplier` doesn't, unlike the two other
    // calculations.
    const auto recalculateCrew = [this](const auto&...) {
        CalculateCrewMultiplier();
        OnScoreMultiplierUpdated.Raise();
    };
    if (IMissionMultiplierSource* missions = _missions.Get())
        missions->ListenForMissionSet({this, [this] { CalculateMissionMultiplier(); }});
    if (ICrewMultiplierSource* characters = _characters.Get()) {
        characters->ListenForCrewChanges({this,
                                          [this] {
                                              // The sums must be refreshed first, so that
                                              // listeners to the selection event already read the
                                              // new character's multiplier.
                                              RefreshAddedMultipliers();
                                              OnSelectedCharacterChanged.Raise();
                                          }},
                                         {this, recalculateCrew});
    }
    if (ICrewMultiplierSource* boards = _boards.Get())
        boards->ListenForCrewChanges({this, refreshAdded}, {this, recalculateCrew});
    AppManagers::Shop().PurchaseComplete.Add(this, recalculateAll);
    AppManagers::Rewards().SetRewardBonuses(*this);
    // New game data can change the number of story sets, and with it the cap on the mission
    // multiplier.
    GameDataManager::Instance().OnGameDataProcessed.Add(this, recalculateAll);
    AppManagers::Profiles().OnProfileLoaded.Add(this, recalculateAll);
    AppManagers::Profiles().OnProfileMerged.Add(this, recalculateAll);
}

// The crew sums come first because they raise nothing; the next two calls each raise the update
// event. At the first of these the mission part still has its previous value, so listeners should
// read the total again at the second.
void ScoreMultiplierManager::RecalculateAllMultipliers() {
    CalculateCrewMultiplier();
    RefreshAddedMultipliers();
    CalculateMissionMultiplier();
}

void ScoreMultiplierManager::CalculateCrewMultiplier() {
    CrewMultiplierCharactersSum = OwnedBonus(CurrentCrewBonus().CharacterCrew, _characters.Get());
    CrewMultiplierBoardsSum = OwnedBonus(CurrentCrewBonus().BoardCrew, _boards.Get());
}

// Needs a current profile, which is dereferenced unchecked.
void ScoreMultiplierManager::RefreshAddedMultipliers() {
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    // Until the run tutorial is completed, event bonuses count as 0, while the purchased
    // multiplier below is read regardless.
    const bool eventsCount = profile.Tutorial->RunTutorialCompleted;
    _selectedCharacterMultiplier =
        eventsCount ? GetCharacterTotalMultiplierValue(profile.Characters->SelectedCharacter.Character) : 0;
    _selectedBoardMultiplier = eventsCount ? GetBoardTotalMultiplierValue(profile.Boards->SelectedBoard) : 0;
    PurchasedModifierMultiplier =
        AppManagers::Run().ActiveModifiers->GetModifiedValue(ModifierSubType::ScoreMultiplier, 0, true);
    OnScoreMultiplierUpdated.Raise();
}

void ScoreMultiplierManager::CalculateMissionMultiplier() {
    const IMissionMultiplierSource* missions = _missions.Get();
    // The set index counts from 0, so index 4 gives 5. With 29 story sets the cap is 30, and an
    // index of 35 still gives 30. Without a mission source the result is 1.
    MissionSetMultiplier = std::min((missions ? missions->CurrentMissionSetIndex() : 0) + 1, MaxMissionMultiplier());
    OnScoreMultiplierUpdated.Raise();
}

int ScoreMultiplierManager::MaxMissionMultiplier() {
    // One for each story set plus the 1 a player starts with, so finishing the last set still
    // counts. The missions data must be loaded.
    return static_cast<int>(GameDataManager::Instance().Missions()->StorySets.size()) + 1;
}

// Raises no event and leaves the stored sums alone, so the maps can be emptied and refilled before
// a single refresh.
void ScoreMultiplierManager::ClearContentMultipliers() {
    CharacterMultipliers.ClearMultipliers();
    BoardMultipliers.ClearMultipliers();
}

void ScoreMultiplierManager::AddEventScoreMultiplier(const std::string& eventId, const TemporaryMultiplierData& data) {
    if (data.Type == TemporaryMultiplierType::Default)
        return;
    // `data.Id` is the character or board id that the getters look up later. They choose the map
    // by the same test, so an entry is found where it was put.
    auto& items = data.Type == TemporaryMultiplierType::Hoverboard ? BoardMultipliers : CharacterMultipliers;
    items.AddScoreMultiplier(data.Id, New<EventScoreMultiplier>(data.Value, eventId, _events));
}

AddedScoreMultipliers ScoreMultiplierManager::GetItemMultipliers(std::string_view itemId,
                                                                 TemporaryMultiplierType type) const {
    if (type == TemporaryMultiplierType::Default)
        return {};
    return (type == TemporaryMultiplierType::Hoverboard ? BoardMultipliers : CharacterMultipliers)
        .GetMultipliers(itemId);
}

int ScoreMultiplierManager::GetItemTotalMultiplierValue(std::string_view itemId, TemporaryMultiplierType type) const {
    if (type == TemporaryMultiplierType::Default)
        return 0;
    return (type == TemporaryMultiplierType::Hoverboard ? BoardMultipliers : CharacterMultipliers)
        .GetTotalMultiplierValue(itemId);
}

// Looks in the map without the tutorial check, so the list can have entries while the selected
// character's stored sum is 0.
AddedScoreMultipliers ScoreMultiplierManager::GetSelectedCharacterMultipliers() const {
    return GetCharacterMultipliers(AppManagers::Profiles().Current->Characters->SelectedCharacter.Character);
}

AddedScoreMultipliers ScoreMultiplierManager::GetSelectedBoardMultipliers() const {
    return GetBoardMultipliers(AppManagers::Profiles().Current->Boards->SelectedBoard);
}

// Doesn't ask whether the character is owned, so it can tell what a character would add before the
// player has it. One outside the season's crew gives 0.
int ScoreMultiplierManager::GetCharacterCrewMultiplier(const CharacterOutfitIdentifier& id) {
    const CrewBonusEntryData* entry = CurrentCrewBonus().BonusEntryForCharacter(id);
    return entry ? entry->Bonus : 0;
}

int ScoreMultiplierManager::GetBoardCrewMultiplier(const BoardUpgradeIdentifier& id) {
    const CrewBonusEntryData* entry = CurrentCrewBonus().BonusEntryForBoard(id);
    return entry ? entry->Bonus : 0;
}

int ScoreMultiplierManager::GetCrewMultiplier(const RewardItemData& item) {
    // The type decides how the item's id is parsed, so it has to be tested before the id is read.
    if (item.Type == RewardType::Character)
        return GetCharacterCrewMultiplier(CharacterOutfitIdentifier::FromID(item.ID));
    return item.Type == RewardType::Hoverboard ? GetBoardCrewMultiplier(BoardUpgradeIdentifier::FromID(item.ID)) : 0;
}

void ScoreMultiplierManager::AddCrewMultipliersFromItem(const RewardItemData& item, RewardList& rewards) {
    // The test keeps zero bonuses out of the list. A crew bonus of 3 appends one reward with the
    // crew id and the amount 3; rewards already listed stay.
    if (const int bonus = GetCrewMultiplier(item); bonus > 0)
        rewards.push_back(New<RewardItemData>(RewardType::ScoreMultiplier, MultiplierTypeCrew, bonus));
}

void ScoreMultiplierManager::AddOrSetGainedMultiplier(int amount, ScoreMultiplierType type) {
    // Gains of one type add up until the top bar collects them: 2 and then 3 leave 5. A gain of 1
    // of another type then leaves just 1, and the 5 is dropped from the display, not from the
    // multiplier sums.
    if (type == _multiplierBonusGainedSinceLastDisplayType) {
        _multiplierBonusGainedSinceLastDisplay += amount;
        return;
    }
    _multiplierBonusGainedSinceLastDisplay = amount;
    _multiplierBonusGainedSinceLastDisplayType = type;
}

} // namespace VORN::Tarnox
