/*
 * Keeps the list of boards the crew screens show in step with the inventory and the game data, and
 * carries out selecting, equipping and granting. Selection and ownership live in the profile's
 * inventory; `_available` holds listings built from it and from the catalogue. `Initialize` hooks
 * the events that make the list stale: a loaded or merged profile sets it up anew, while new game
 * data or a season change refreshes it. `GetBoard` and the checks built on it read the list, so
 * they find nothing until it is filled.
 */
#include "meta/crew/BoardsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Lists.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/random/VornRandomContainer.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/TarnoxException.h"
#include "meta/crew/CrewListing.h"
#include "meta/economy/DataProcessor.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/crew/BoardDataCollection.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/run/RunStatus.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {

namespace {

const Log& Logger() {
    static const Log log = LogChannels::Engine("BoardsManager", LogLevel::Error | LogLevel::Warning | LogLevel::Info);
    return log;
}

// Looked up at each call, since `Current` may be another profile after a load.
BoardsInventoryModel& Inventory() {
    return *AppManagers::Profiles().Current->Boards;
}

BoardDataCollection& Catalogue() {
    return *GameDataManager::Instance().Boards();
}

/// A new listing of the board, with the inventory's entry and its products.
Shared<AvailableBoard> MakeBoard(const Shared<BoardData>& data, ItemAvailability availability) {
    const auto board = New<AvailableBoard>();
    board->Data = data;
    board->State = Inventory().GetOwnedBoard(data->ID);
    board->Availability = availability;
    board->Initialize(*GameDataManager::Instance().Products());
    return board;
}

// An empty upgrade means the board itself, whose badge is filed under the default skin;
// `BoardBadges` uses the same path.
std::string UpgradePath(const BoardUpgradeIdentifier& id) {
    return InGameNotificationsHelper::BoardUpgradeNotification(id.Board,
                                                               id.Upgrade.empty() ? DefaultSkinId : id.Upgrade);
}

} // namespace

void BoardsManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &BoardsManager::HandleProfileLoaded);
    AppManagers::Profiles().OnProfileMerged.Add(this, &BoardsManager::HandleProfileLoaded);
    // The expiry event belongs to the profile, not to the profile manager, so it has to be hooked
    // on each profile as it loads.
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](ProfileModel& profile) {
        profile.OnSelectedBoardExpired.Add(this, &BoardsManager::SelectLastPermanentBoard);
    });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &BoardsManager::ForceRefreshAvailableBoards);
    AppManagers::Season().OnSeasonHuntRefreshed.Add(this, &BoardsManager::ForceRefreshAvailableBoards);
    AppManagers::Rewards().SetKeeper(RewardType::Hoverboard, *this);
    AppManagers::ScoreMultiplier().SetBoardSource(*this);
    DataProcessor::AddPromotedGroup(BoardsProductGroupId, ProductType::Hoverboard, RewardType::Hoverboard);
}

void BoardsManager::HandleProfileLoaded() {
    // A borrowed board may have been selected when the game stopped; its run counts as played.
    if (Inventory().LastPermanentSelectedBoard) {
        // The use is counted before the expiry check, so that a board whose last use this was can
        // be found expired right away.
        Inventory().ConsumeBoardUsage();
        Inventory().CheckExpired(AppCore::Time().ClientUnixTime());
    }
    InitializeBoards();
}

// Returns to the player's own board when a borrowed one runs out. The list is rebuilt first, so
// the board announced by `SelectBoard` comes from up-to-date listings. An id that the catalogue
// lacks ends as "default" there.
void BoardsManager::SelectLastPermanentBoard() {
    ForceRebuildAvailableBoards();
    SelectBoard(std::exchange(Inventory().LastPermanentSelectedBoard, "").value_or(""));
}

void BoardsManager::ForceRefreshAvailableBoards() {
    // Without this mark `TryRefreshBoards` would return at once.
    SetRefreshNeeded();
    TryRefreshBoards();
}

void BoardsManager::TryRefreshBoards() {
    if (!_refreshNeeded)
        return;
    // The rules for listing a board and for making its entry are passed in as functions, so the
    // refresh applies the same ones as a full rebuild.
    CrewListing::Refresh(_available, Catalogue().Boards, &IsBoardAvailableForPurchase, &MakeBoard,
                         *GameDataManager::Instance().Products());
    OnAvailableBoardsRefreshed.Raise();
    _refreshNeeded = false;
}

// Filling follows catalogue order, so the sort must come after it; `InsertBoardByPriority` later
// relies on a sorted list.
void BoardsManager::ForceRebuildAvailableBoards() {
    InitializeAvailableBoards();
    CrewListing::SortByPriority(_available);
}

// Mends the inventory before listing from it: a selection that the catalogue no longer has falls
// back to the first starting board, missing starting boards are added, and entries for unknown
// boards are dropped. The selection is written straight to the inventory here, so
// `OnSelectedBoardChanged` is not raised.
void BoardsManager::InitializeAvailableBoards() {
    _available.clear();
    BoardsInventoryModel& inventory = Inventory();
    const auto& startingBoards = Catalogue().DefaultBoards->StartingBoardIDs;
    if (!Catalogue().BoardExists(inventory.SelectedBoard) && !startingBoards.empty())
        inventory.SelectedBoard = startingBoards.front();
    inventory.AddMissingBoards(startingBoards);
    // Comes after the starting boards are added, so one of those that the catalogue lacks is
    // dropped as well.
    inventory.OwnedBoards.EraseIf([](const auto& entry) { return !Catalogue().BoardExists(entry.first); });
    for (const auto& [id, data] : Catalogue().Boards) {
        ItemAvailability availability = ItemAvailability::None;
        // An owned board skips the second test, so its availability stays `None` even if the shop
        // sells it.
        if (inventory.GetOwnedBoard(id) || IsBoardAvailableForPurchase(*data, availability))
            _available.push_back(MakeBoard(data, availability));
    }
}

// Tells whether a board can be had and from where. The first source that fits wins, in the order
// shop, season hunt, event, challenge: a board given by both an event and a challenge is marked
// `Event`. The out value is overwritten in any case. `Sources` is reached through `AppManagers`
// because this runs as a plain function, without an object.
bool BoardsManager::IsBoardAvailableForPurchase(const BoardData& boardData, ItemAvailability& availability) {
    using enum ItemAvailability;
    availability = CrewListing::AvailabilityInShop(boardData, BoardsProductGroupId);
    if (availability == None) {
        const ItemSources& sources = AppManagers::Boards().Sources();
        if (IsSeasonHuntRewardBoard(boardData.ID))
            availability = SeasonHuntReward;
        else if (sources.Events && !sources.Events->EventOfBoard(boardData).empty())
            availability = Event;
        else if (sources.Challenges && sources.Challenges->ChallengeRequiring(boardData))
            availability = Challenge;
    }
    return availability != None;
}

void BoardsManager::InsertBoardByPriority(const Shared<AvailableBoard>& board) {
    CrewListing::InsertByPriority(_available, board);
}

std::string BoardsManager::SelectedBoard() {
    return Inventory().SelectedBoard;
}

// Searches the listed boards, not the catalogue: a board that is neither owned nor to be had is
// not found.
Shared<AvailableBoard> BoardsManager::GetBoard(std::string_view id) const {
    return FindBy(_available, &AvailableBoard::ID, id);
}

Shared<OwnedBoardEntry> BoardsManager::SelectedBoardState() const {
    const auto board = GetSelectedBoard();
    return board ? board->State : nullptr;
}

// Draws from the inventory and then looks up the listing, so an owned board that is not listed yet
// gives null.
Shared<AvailableBoard> BoardsManager::GetRandomOwnedBoard() const {
    const auto& owned = Inventory().OwnedBoards;
    return owned.empty() ? nullptr : GetBoard(VornRandomContainer::Instance().Random.RandomElement(owned).first);
}

// Being listed is enough, owned or not; an empty `upgrade` asks about the board alone.
bool BoardsManager::IsAvailable(std::string_view boardId, std::string_view upgrade) const {
    const auto board = GetBoard(boardId);
    return board && (upgrade.empty() || board->HasUpgrade(upgrade));
}

bool BoardsManager::IsOwned(const BoardUpgradeIdentifier& boardUpgradeId) const {
    const auto board = GetBoard(boardUpgradeId.Board);
    return board && (boardUpgradeId.IsDefault() ? board->IsOwned() : board->IsUpgradeOwned(boardUpgradeId.Upgrade));
}

// Borrowing is recorded for the whole board, so an upgrade of a borrowed board does not count as
// owned for good either.
bool BoardsManager::IsOwnedForGood(const BoardUpgradeIdentifier& boardUpgradeId) const {
    return IsOwned(boardUpgradeId) && !Inventory().IsTemporaryOwnership(boardUpgradeId.Board);
}

bool BoardsManager::IsSeasonHuntRewardBoard(std::string_view boardId) {
    return AppManagers::Season().FindSeasonHuntBoardReward(BoardUpgradeIdentifier::FromID(boardId)) != nullptr;
}

bool BoardsManager::IsSeasonHuntRewardBoard(std::string boardId, std::string upgradeId) {
    return AppManagers::Season().FindSeasonHuntBoardReward({std::move(boardId), std::move(upgradeId)}) != nullptr;
}

// Reads the catalogue, so it also works for boards that are not listed.
Shared<BoardVariationData> BoardsManager::GetBoardVariationData(const BoardUpgradeIdentifier& identifier) {
    const auto board = Catalogue().GetBoard(identifier.Board);
    return board ? board->GetVariationData(identifier.Upgrade) : nullptr;
}

std::vector<std::string> BoardsManager::GetBoardActiveUpgrades(std::string_view id) {
    const auto owned = Inventory().GetOwnedBoard(id);
    const auto data = Catalogue().GetBoard(id);
    if (!owned || !data)
        return {};
    auto upgrades = owned->GetActiveUpgrades();
    // The inventory may still hold upgrades that the game data has since dropped; callers must not
    // get those.
    std::erase_if(upgrades, [&](const std::string& upgrade) { return !data->GetUpgrade(upgrade); });
    return upgrades;
}

// The order of `boards` is the order of preference: the first one listed is taken, owned or not.
BoardUpgradeIdentifier BoardsManager::GetFirstAvailableBoardIdentifier(const std::vector<std::string>& boards) const {
    for (const std::string& id : boards) {
        if (GetBoard(id))
            return BoardUpgradeIdentifier::FromID(id);
    }
    Logger().Error("GetFirstAvailableBoardIdentifier: No boards available!");
    return BoardUpgradeIdentifier::None;
}

// Selecting the current board again does nothing, so listeners hear of real requests to switch. An
// id unknown to the catalogue is replaced by "default" before it reaches the inventory.
void BoardsManager::SelectBoard(std::string boardId) {
    if (IsSelectedBoard(boardId))
        return;
    Inventory().SetSelectedBoard(Catalogue().BoardExists(boardId) ? std::move(boardId) : "default");
    OnSelectedBoardChanged.Raise(GetSelectedBoard());
}

void BoardsManager::TurnOnUpgrade(const BoardUpgradeIdentifier& boardUpgradeId) {
    const auto board = GetBoard(boardUpgradeId.Board);
    // The switch is set before the board is selected, so listeners to the selection already find
    // the upgrade on.
    SetUpgradeState(boardUpgradeId, true);
    SelectBoard(boardUpgradeId.Board);
    OnBoardUpgradeStateChanged.Raise(board);
}

// Takes its argument by value because an empty upgrade is filled in below. Unlike `TurnOnUpgrade`,
// it leaves the selection alone.
void BoardsManager::TurnOffUpgrade(BoardUpgradeIdentifier boardUpgradeId) {
    if (boardUpgradeId.Upgrade.empty()) {
        FirebaseCrashlyticsWrapper::Log("[TurnOffUpgrade] " + boardUpgradeId.Board +
                                        " without providing an upgradeID. Default Updrade applied.");
        boardUpgradeId.Upgrade = DefaultSkinId;
    }
    SetUpgradeState(boardUpgradeId, false);
    OnBoardUpgradeStateChanged.Raise(GetBoard(boardUpgradeId.Board));
}

void BoardsManager::SetUpgradeState(const BoardUpgradeIdentifier& identifier, bool isEquiped) {
    Inventory().SetUpgradeState(identifier.Board, identifier.Upgrade, isEquiped);
}

// Grants a board or one of its upgrades. It brings the listing up to date, stops if the item is
// already owned for good, then adds it to the inventory, tells listeners, clears its badges and,
// outside a run, equips it.
void BoardsManager::AddBoardOrUpgrade(const BoardUpgradeIdentifier& identifier, RewardOrigin origin) {
    const auto data = Catalogue().GetBoard(identifier.Board);
    if (!data) {
        Logger().WarningFormat(
            "Trying to add invalid board {0}! Maybe available boards have not being initialized yet.", identifier);
        return;
    }
    auto board = GetBoard(data->ID);
    if (board) {
        // The entry is fetched again, since the listing may have been made before the player owned
        // the board.
        board->State = Inventory().GetOwnedBoard(data->ID);
    } else {
        board = MakeBoard(data, ItemAvailability::None);
        InsertBoardByPriority(board);
    }
    // A repeated grant ends here without an event, but with the listing refreshed.
    if (IsOwnedForGood(identifier))
        return;

    // A board held on trial is granted as a new one, for good.
    const bool wasOwned = board->IsOwned() && !Inventory().IsTemporaryOwnership(identifier.Board);
    const bool isUpgrade = data->GetUpgrade(identifier.Upgrade) != nullptr;
    // A plain board owned for good has already returned above, so this catches an upgrade id that
    // the catalogue does not know.
    if (wasOwned && !isUpgrade) {
        FirebaseCrashlyticsWrapper::LogException(
            std::make_exception_ptr(TarnoxException(Format("No upgrade found for {0}", identifier))));
        return;
    }
    // The new state is stored before the event, so listeners that look up the board see it as
    // owned. `wasOwned` had to be read earlier for the same reason. An upgrade granted with a
    // board not yet owned raises `OnBoardAdded`.
    board->State = Inventory().AddBoard(identifier.Board, identifier.Upgrade);
    (wasOwned ? OnBoardUpgradeAdded : OnBoardAdded).Raise(identifier, origin);
    CrewListing::ClearNotifications(board->GetProduct(identifier.Upgrade),
                                    InGameNotificationsHelper::BoardNotification(data->ID), UpgradePath(identifier));

    // A grant during a run must not change the board being ridden.
    if (AppManagers::Run().IsInActiveRun)
        return;
    // `TurnOnUpgrade` selects the board as well, so both branches end with it selected.
    if (isUpgrade)
        TurnOnUpgrade(identifier);
    else
        SelectBoard(identifier.Board);
}

void BoardsManager::RemoveBoardUpgradeNotification(const BoardUpgradeIdentifier& boardUpgradeId,
                                                   UINotificationType type) {
    AppManagers::InGameNotifications().RemoveNotification(UpgradePath(boardUpgradeId), type);
}

} // namespace VORN::Tarnox
