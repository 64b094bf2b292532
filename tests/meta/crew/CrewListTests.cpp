/*
 * Checks how the lists of available characters and boards follow the shop's product groups, the
 * inventory, the running hunt and direct grants. A test edits the live game data or the profile,
 * lets the manager refresh, and reads back ids, priority order and ownership. SetRefreshNeeded
 * only leaves a mark, the Try calls act on a mark, the Force calls act without one, and a grant
 * lists its item with no refresh asked for. The fixture counts the refresh events so that a test
 * can tell a refresh from a mere mark.
 */
#include "content/gamedata/GameDataManager.h"
#include "game_support/GameTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/ShopData.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {
namespace {

// The crew lists of the returning player on the shipped game data: boltbot (priority 30) and the board "prism" have
// products, but boltbot's is not in the shop group "characters".
class CrewLists : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view\nframes 10");
        // Subscribed last, so the refreshes of the launch stay out of the counts and both start at
        // 0.
        AppManagers::Characters().OnAvailableCharactersRefreshed.Add(this, [this] { ++characterRefreshes; });
        AppManagers::Boards().OnAvailableBoardsRefreshed.Add(this, [this] { ++boardRefreshes; });
    }

    static std::vector<std::string> Listed(const auto& items) {
        std::vector<std::string> ids;
        for (const auto& item : items)
            ids.push_back(item->ID());
        return ids;
    }
    static std::vector<std::string> Characters() { return Listed(AppManagers::Characters().GetAvailableCharacters()); }
    static std::vector<std::string> Boards() { return Listed(AppManagers::Boards().GetAvailableBoards()); }
    static bool Has(const std::vector<std::string>& ids, std::string_view id) {
        return std::ranges::find(ids, id) != ids.end();
    }
    // Descending, with equal priorities allowed: 95, 90, 90, 30 passes and 90, 95 fails. An empty
    // list passes too, so the tests also look for the items by id.
    template <class Item>
    static bool ByPriority(const std::vector<Shared<Item>>& items) {
        return std::ranges::is_sorted(items, std::greater(), [](const auto& item) { return item->Data->Priority; });
    }

    // Hands out the shop's own vector by reference, so a push or an erase changes what the next
    // refresh finds.
    static std::vector<Shared<ProductData>>& Group(std::string_view id) {
        return GameDataManager::Instance().Shop()->GetProductGroup(id)->Products();
    }
    // Takes product ids, which can differ from item ids: the board prism is sold as
    // "prism_default". A null entry in the group is skipped and stays.
    static void Ungroup(std::string_view groupId, std::string_view productId) {
        std::erase_if(Group(groupId),
                      [&](const Shared<ProductData>& product) { return product && product->Id == productId; });
    }

    int characterRefreshes = 0;
    int boardRefreshes = 0;
};

TEST_F(CrewLists, WhatTheShopStartsOrStopsSellingShowsOnlyAtTheRefreshAndTheListStaysByPriority) {
    CharactersManager& characters = AppManagers::Characters();
    ASSERT_FALSE(Has(Characters(), "boltbot"));
    ASSERT_TRUE(Has(Characters(), "nimble"));
    Group(CharactersManager::CharactersProductGroupId)
        .push_back(GameDataManager::Instance().Products()->GetProduct("boltbot"));
    Ungroup(CharactersManager::CharactersProductGroupId, "nimble");

    // The mark alone changes nothing.
    characters.SetRefreshNeeded();
    EXPECT_FALSE(Has(Characters(), "boltbot"));
    EXPECT_TRUE(Has(Characters(), "nimble"));
    EXPECT_EQ(characterRefreshes, 0);

    characters.TryRefreshCharacters();
    EXPECT_TRUE(Has(Characters(), "boltbot"));
    EXPECT_FALSE(Has(Characters(), "nimble"));
    // Availability tells why the character is listed: the product group here, the hunt in a later
    // test.
    EXPECT_EQ(characters.GetCharacter("boltbot")->Availability, ItemAvailability::ProductGroup);
    EXPECT_FALSE(characters.GetCharacter("boltbot")->IsOwned());
    EXPECT_TRUE(ByPriority(characters.GetAvailableCharacters()));
    EXPECT_EQ(characterRefreshes, 1);

    // Once refreshed, the list waits for the next mark; an owned character stays when the shop stops selling it.
    characters.TryRefreshCharacters();
    EXPECT_EQ(characterRefreshes, 1);
    Ungroup(CharactersManager::CharactersProductGroupId, "brisk");
    // No mark has been set since the last refresh, so TryRefreshCharacters would do nothing here;
    // the forced one rebuilds the list regardless and brings the count to 2.
    characters.ForceRefreshAvailableCharacters();
    EXPECT_TRUE(Has(Characters(), "brisk"));
    EXPECT_TRUE(characters.GetCharacter("brisk")->IsOwned());
    EXPECT_EQ(characterRefreshes, 2);
}

// The profile can own a character that the list left out, as after a merge; listed again, it shows as owned.
TEST_F(CrewLists, ACharacterListedAgainByTheRefreshTakesWhatTheInventoryHolds) {
    CharactersManager& characters = AppManagers::Characters();
    // Taken from the product catalogue, which Ungroup does not touch, so the same product can go
    // back into the group below.
    const Shared<ProductData> nimble = GameDataManager::Instance().Products()->GetProduct("nimble");
    Ungroup(CharactersManager::CharactersProductGroupId, "nimble");
    characters.ForceRefreshAvailableCharacters();
    ASSERT_FALSE(Has(Characters(), "nimble"));

    // Written to the profile's inventory and not granted through the manager, so the forced
    // refresh has to bring the list and the ownership together.
    Profile().Characters->AddCharacter(CharacterOutfitIdentifier::FromID("nimble.default"));
    Group(CharactersManager::CharactersProductGroupId).push_back(nimble);
    characters.ForceRefreshAvailableCharacters();
    ASSERT_TRUE(Has(Characters(), "nimble"));
    EXPECT_TRUE(characters.GetCharacter("nimble")->IsOwned());
    EXPECT_TRUE(characters.IsOwned(CharacterOutfitIdentifier::FromID("nimble.default")));
}

TEST_F(CrewLists, TheHuntedCharacterIsListedAtTheRefreshThatTheHuntAsksFor) {
    CharactersManager& characters = AppManagers::Characters();
    ASSERT_FALSE(Has(Characters(), "boltbot"));
    // The shop group stays as it is, so the hunt has to be what brings boltbot in; the
    // availability value at the end confirms it.
    AppManagers::CharacterHunt().CharacterHuntInstance.CurrentWord = "boltbot";
    characters.SetRefreshNeeded();
    EXPECT_FALSE(Has(Characters(), "boltbot"));
    characters.ForceRefreshAvailableCharacters();
    ASSERT_TRUE(Has(Characters(), "boltbot"));
    EXPECT_EQ(characters.GetCharacter("boltbot")->Availability, ItemAvailability::ZodovEzuzavo);
}

TEST_F(CrewLists, AGrantListsTheCharacterAtOnceInItsPlaceAndSelectsItOnlyOutsideARun) {
    CharactersManager& characters = AppManagers::Characters();
    // Copied before the grant: exactly one more entry afterwards means that the character went in
    // once and nothing fell out.
    const std::vector<std::string> before = Characters();
    ASSERT_FALSE(Has(before, "boltbot"));
    characters.AddCharacter(CharacterOutfitIdentifier::FromID("boltbot"), RewardOrigin::Shop);
    const std::vector<std::string> after = Characters();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(ByPriority(characters.GetAvailableCharacters()));
    EXPECT_TRUE(characters.GetCharacter("boltbot")->IsOwned());
    EXPECT_EQ(CharactersManager::SelectedCharacter().Character, "boltbot");

    // The flag is set by hand around the second grant. Ownership must come through all the same,
    // while the selection stays on boltbot from the first grant. The check in between is an
    // EXPECT, since a failed ASSERT would return before the flag is reset.
    AppManagers::Run().IsInActiveRun = true;
    EXPECT_FALSE(
        CharactersManager::ShouldAutoSelectWhenAdded(CharacterOutfitIdentifier::FromID("tagger"), RewardOrigin::Shop));
    characters.AddCharacter(CharacterOutfitIdentifier::FromID("tagger"), RewardOrigin::Shop);
    AppManagers::Run().IsInActiveRun = false;
    EXPECT_TRUE(characters.IsOwned(CharacterOutfitIdentifier::FromID("tagger")));
    EXPECT_EQ(CharactersManager::SelectedCharacter().Character, "boltbot");
}

// The season hunt's refresh, which follows every data pass and every start, lists everything anew and by priority.
TEST_F(CrewLists, ASeasonHuntRefreshListsTheCrewByPriorityWhateverTheCatalogueOrder) {
    // Lifts tagger above nimble's 90 in the game data itself; the list must then be ordered by the
    // new number.
    GameDataManager::Instance().Characters()->GetCharacter("tagger")->Priority = 95;
    AppManagers::Season().OnSeasonHuntRefreshed.Raise();
    const std::vector<std::string> listed = Characters();
    ASSERT_TRUE(Has(listed, "nimble") && Has(listed, "tagger"));
    EXPECT_TRUE(ByPriority(AppManagers::Characters().GetAvailableCharacters())) << "tagger (95) before nimble (90)";
}

// A listed character remembers the outfit selected, owned or not; a state that the list left out keeps its own.
TEST_F(CrewLists, SelectingGivesTheListedCharacterItsOutfitAndLeavesAnUnlistedStateAlone) {
    CharactersManager& characters = AppManagers::Characters();
    // Held as the object from the list, so the outfit that SelectCharacter writes has to land on
    // that same object.
    const Shared<AvailableCharacter> nimble = characters.GetCharacter("nimble");
    ASSERT_TRUE(nimble);
    ASSERT_FALSE(nimble->IsOwned());
    characters.SelectCharacter("nimble", "default");
    EXPECT_EQ(nimble->LastSelectedOutfit(), "default");
    EXPECT_FALSE(nimble->IsOwned());
    EXPECT_FALSE(Profile().Characters->GetCharacter("nimble")) << "The inventory gets no state";

    Ungroup(CharactersManager::CharactersProductGroupId, "tagger");
    characters.ForceRefreshAvailableCharacters();
    ASSERT_FALSE(Has(Characters(), "tagger"));
    const Shared<OwnedCharacterState> tagger =
        Profile().Characters->AddCharacter(CharacterOutfitIdentifier::FromID("tagger.default"));
    // Tagger has left the list but has a state in the inventory. Its outfit is cleared so that a
    // write by SelectCharacter would show as "default" in the last comparison, although the
    // selection itself does change.
    tagger->LastSelectedOutfit = "";
    characters.SelectCharacter("tagger", "default");
    EXPECT_EQ(CharactersManager::SelectedCharacter().ToString(), "tagger.default");
    EXPECT_EQ(tagger->LastSelectedOutfit, "");
}

TEST_F(CrewLists, BoardsFollowTheShopAtTheirRefreshAndAGrantIsInsertedByPriority) {
    BoardsManager& boards = AppManagers::Boards();
    ASSERT_TRUE(Has(Boards(), "prism"));
    ASSERT_FALSE(boards.GetBoard("prism")->IsOwned());
    Ungroup(BoardsManager::BoardsProductGroupId, "prism_default");
    boards.SetRefreshNeeded();
    EXPECT_TRUE(Has(Boards(), "prism"));
    EXPECT_EQ(boardRefreshes, 0);
    boards.TryRefreshBoards();
    EXPECT_FALSE(Has(Boards(), "prism"));
    EXPECT_EQ(boardRefreshes, 1);

    // The shop has stopped selling prism by now, so it is the grant that lists it again, and
    // ownership that keeps it through the forced refresh.
    boards.AddBoardOrUpgrade(BoardUpgradeIdentifier::FromID("prism"), RewardOrigin::Shop);
    ASSERT_TRUE(Has(Boards(), "prism"));
    EXPECT_TRUE(boards.GetBoard("prism")->IsOwned());
    EXPECT_TRUE(ByPriority(boards.GetAvailableBoards()));
    EXPECT_EQ(BoardsManager::SelectedBoard(), "prism");
    boards.ForceRefreshAvailableBoards();
    EXPECT_TRUE(Has(Boards(), "prism")); // Owned, so it stays though the shop no longer sells it.
}

} // namespace
} // namespace VORN::Tarnox
