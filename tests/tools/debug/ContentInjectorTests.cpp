/*
 * Runs the game with a content folder of made-up model files and checks what the injector adds to
 * the crew, the shop and the promotions. File names carry the information: the injector reads
 * characters, outfits, boards and upgrades from them, compares these with the loaded game data and
 * creates what is missing, with a product for each outfit or upgrade added. The first test goes
 * through the debug panel and buys the results, the others call the injector directly. Game data
 * has to be loaded before the injection, and products have to exist before a promotion can name
 * them.
 */
#include "tools/debug/DebugContentInjector.h"

#include "app/bootstrap/BootstrapItemAsync.h"
#include "content/gamedata/GameDataManager.h"
#include "game_support/GameTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/PromotionDataCollection.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/WalletModel.h"

#include <fstream>

namespace VORN::Tarnox {
namespace {

using testing::ElementsAre;

// The returning player with the developers' tools, and a content folder that holds, beside models of what the game
// data knows, the character "zed" with two outfits and the board "zoom" with one upgrade. The debug settings promote
// zed and a board that does not exist.
class ContentInjector : public GameTest {
protected:
    // The order matters. Profile and debug settings are written before the game starts, so that it
    // starts with them, and the content folder is set once the main menu shows and the game data
    // is there to compare with.
    void SetUp() override {
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/returning_player",
                              Platform::Folders::Persistent(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(Platform::Folders::Persistent() / "settings");
        std::ofstream(Platform::Folders::Persistent() / "settings/debug_game_settings.json")
            << R"({"InjectedPromotionCharacters": ["zed_default"], "InjectedPromotionBoards": ["missing_board"]})";
        Game.emplace(
            Driver::Options{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}, .Debug = true},
                            .Clock = StartClock});
        Play("wait-view ui_main_menu_view\nframes 30");

        content = Platform::Folders::Persistent() / "content";
        // Two entries must lead to nothing: "dog_model" has no outfit between separators, and
        // "Zed_notes.txt" is no model although it begins like a character. The brisk and manta
        // files name what the game data already has.
        for (const char* file :
             {"crew/zed_default_model.glb", "crew/zed_punk_model.glb", "crew/brisk_default_model.glb",
              "crew/brisk_astro_model.glb", "crew/dog_model.glb", "crew/Zed_notes.txt", "props/board_zoom_model.glb",
              "props/upgrade_zoom_turbo_model.glb", "props/board_manta_model.glb",
              "props/upgrade_manta_glider_model.glb"}) {
            std::filesystem::create_directories((content / file).parent_path());
            // A few bytes are enough, since the ids expected below come from the file names.
            std::ofstream(content / file) << "glTF";
        }
        DebugContentInjector::SetContentFolder(content);
    }
    // The folder is static state of the injector and would otherwise stay set for the next test in
    // the process. The game goes last.
    void TearDown() override {
        DebugContentInjector::SetContentFolder({});
        Game.reset();
    }

    static std::vector<std::string> GroupIds(std::string_view groupId) {
        std::vector<std::string> ids;
        // Empty entries of the group are skipped, since their id could not be read.
        for (const auto& product : GameDataManager::Instance().Shop()->GetProductGroup(groupId)->Products())
            if (product)
                ids.push_back(product->Id);
        return ids;
    }
    static bool Contains(const std::vector<std::string>& ids, std::string_view id) {
        return std::ranges::find(ids, id) != ids.end();
    }

    std::filesystem::path content;
};

TEST_F(ContentInjector, ThePanelAddsWhatTheGameDataLacksToTheCrewAndTheShopForOneCoinEach) {
    // The panel counts characters and not outfits: "zed" brings two outfits and counts as 1, as
    // does "zoom" with its default and one upgrade.
    Play("key 0\nwait-view ui_debug_panel_view\ntap InjectContent\nframes 5\n"
         "expect-text Injected content: 1 characters, 1 boards\nkey escape\nwait-view ui_main_menu_view");

    // What the game data knew is left as it was.
    EXPECT_EQ(GameDataManager::Instance().Characters()->GetCharacter("brisk")->Outfits.size(), 2u);
    EXPECT_EQ(GameDataManager::Instance().Boards()->GetBoard("manta")->Upgrades.size(), 1u);
    EXPECT_FALSE(GameDataManager::Instance().Characters()->GetCharacter("dog"));

    CharactersManager& characters = AppManagers::Characters();
    const Shared<AvailableCharacter> zed = characters.GetCharacter("zed");
    // An ASSERT, as the pointer is used by almost all that follows.
    ASSERT_TRUE(zed);
    EXPECT_EQ(characters.GetAvailableCharacters().front(), zed); // Its priority leads the list.
    // The debug settings name "zed_default", which leads to the product "zed". The punk outfit is
    // not named there, so its product stays out of the promotion.
    EXPECT_EQ(zed->Availability, ItemAvailability::Promotion);
    EXPECT_TRUE(AppManagers::Shop().IsPromotionProduct("zed"));
    EXPECT_FALSE(AppManagers::Shop().IsPromotionProduct("zed_punk"));
    EXPECT_FALSE(zed->IsOwned());
    ASSERT_EQ(zed->SkinCount(), 2);
    const Shared<ProductData> zedDefault = zed->GetProduct("default");
    ASSERT_TRUE(zedDefault);
    // The default outfit of a character is sold under the bare character id, while the item inside
    // the product keeps the full "zed.default". Other outfits add their name, as in "zed_punk".
    EXPECT_EQ(zedDefault->Id, "zed");
    EXPECT_EQ(zedDefault->Name, "Characters.zed.name");
    EXPECT_EQ(zed->GetProduct("punk")->Name, "Characters.zedpunk");
    EXPECT_EQ(zedDefault->Cost->CurrencyType, CurrencyType::Coins);
    EXPECT_EQ(zedDefault->Cost->Value, 1);
    EXPECT_TRUE(zedDefault->CanOnlyBeBoughtOnce);
    EXPECT_EQ(zedDefault->Items.at(0)->ID, "zed.default");
    const auto characterGroup = GroupIds(CharactersManager::CharactersProductGroupId);
    EXPECT_TRUE(Contains(characterGroup, "zed"));
    EXPECT_TRUE(Contains(characterGroup, "zed_punk"));

    const Shared<AvailableBoard> zoom = AppManagers::Boards().GetBoard("zoom");
    ASSERT_TRUE(zoom);
    EXPECT_EQ(AppManagers::Boards().GetAvailableBoards().front()->ID(), "zoom"); // Its priority leads the list.
    // The promoted board in the settings does not exist and is passed over, so "zoom" is offered
    // through its product group alone.
    EXPECT_EQ(zoom->Availability, ItemAvailability::ProductGroup);
    ASSERT_TRUE(zoom->GetProduct("turbo"));
    EXPECT_EQ(zoom->GetProduct("turbo")->Items.at(0)->ID, "zoom.turbo");
    // Boards differ from characters here: the default product keeps its ending and is
    // "zoom_default", not "zoom".
    EXPECT_EQ(zoom->GetProduct("default")->Id, "zoom_default");
    const auto boardGroup = GroupIds(BoardsManager::BoardsProductGroupId);
    EXPECT_TRUE(Contains(boardGroup, "zoom_default"));
    EXPECT_TRUE(Contains(boardGroup, "zoom_turbo"));

    // Bought for a coin, as a player would, it is owned.
    Play("set-currency Coins 10");
    // Read back after the command, so the check further down depends on the difference and not on
    // the amount set.
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    AppManagers::Shop().TryPurchaseProduct(zedDefault);
    AppManagers::Shop().TryPurchaseProduct(zoom->GetProduct("default"));
    // Gives the two purchases frames to finish before ownership and wallet are checked.
    Play("frames 30");
    EXPECT_TRUE(characters.IsOwned(CharacterOutfitIdentifier::FromID("zed.default")));
    // The bare board id stands for the board's default, which is the product bought above.
    EXPECT_TRUE(AppManagers::Boards().IsOwned(BoardUpgradeIdentifier::FromID("zoom")));
    // Two products at one coin each: a wallet of 10 would end at 8.
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins - 2);

    // A second injection finds nothing new.
    EXPECT_TRUE(DebugContentInjector::AddNewContentCharacters().empty());
    EXPECT_TRUE(DebugContentInjector::AddNewContentBoards().empty());
}

TEST_F(ContentInjector, ANewOutfitOfAKnownCharacterIsAddedOnceWithItsProductAlone) {
    // Written after the setup and before the injection, so both files are there when the folder is
    // read.
    std::ofstream(content / "crew/brisk_ninja_model.glb") << "glTF";
    std::ofstream(content / "props/upgrade_manta_jet_model.glb") << "glTF";
    const GameDataManager& data = GameDataManager::Instance();
    // Taken before the injection, so that the sum below counts added products and does not depend
    // on how many are shipped.
    const size_t products = data.Products()->Products.size();
    DebugContentInjector::AddNewContentCharacters();
    DebugContentInjector::AddNewContentBoards();

    std::vector<std::string> outfits;
    for (const auto& outfit : data.Characters()->GetCharacter("brisk")->Outfits)
        outfits.push_back(outfit->ID);
    // New outfits go to the end and the shipped order stays. The astro and default files in the
    // folder add no second entry.
    EXPECT_THAT(outfits, ElementsAre("default", "astro", "ninja"));
    EXPECT_EQ(data.Boards()->GetBoard("manta")->GetAllUpgradeIds(), (std::vector<std::string>{"glider", "jet"}));
    // zed, zed_punk, zoom_default, zoom_turbo, brisk_ninja and manta_jet.
    EXPECT_EQ(data.Products()->Products.size(), products + 6);
    EXPECT_EQ(data.Products()->GetProduct("brisk_ninja")->Cost->Value, 1);
    // Adding an outfit leaves the character's own product alone: the new outfit costs one coin,
    // the shipped default still has no currency.
    EXPECT_EQ(data.Products()->GetProduct("brisk")->Cost->CurrencyType, CurrencyType::None); // Kept as shipped.
}

TEST_F(ContentInjector, APromotionTakesTheProductsItNamesAndForADefaultIdTheProductWithoutIt) {
    // Comes first because the promotion looks its ids up among the products, and "zed" is not
    // there before this call. The boards can be left out, since "manta_glider" belongs to the
    // shipped ones.
    DebugContentInjector::AddNewContentCharacters();
    const GameDataManager& data = GameDataManager::Instance();
    // "zed_default" is no product id, so its ending is dropped and "zed" is found. "nothing"
    // matches no product and is skipped without ending the call. "manta_glider" is found as it
    // stands.
    DebugContentInjector::InjectPromotions(*data.Products(), *data.Promotions(),
                                           {"zed_default", "nothing", "manta_glider"});
    // The injected promotion is appended, so it is the last in the list, and so is its schedule
    // entry below.
    const Shared<PromotionData> promotion = data.Promotions()->Promotions.back();
    EXPECT_EQ(promotion->ID, "injected_promotions");
    std::vector<std::string> sold;
    for (const auto& sale : promotion->ProductSales)
        sold.push_back(sale->ProductID);
    EXPECT_THAT(sold, ElementsAre("zed", "manta_glider"));
    ASSERT_EQ(promotion->ShopPromotionDisplayData.size(), 1u);
    EXPECT_EQ(promotion->ShopPromotionDisplayData[0]->Widget, "widget_singleItemSlots");
    EXPECT_EQ(promotion->ShopPromotionDisplayData[0]->SharedDisplayData->DescriptionTextKey,
              "ui.promotion.rare_characters");
    const Shared<ScheduledPromotionData> scheduled = data.Promotions()->AdHocPromotions.back();
    EXPECT_EQ(scheduled->ID, "injected_promotions");
    EXPECT_EQ(scheduled->PromotionGroupID, "group_welcome_pack");
    // The schedule entry must lead to the promotion itself and not just carry the same id.
    EXPECT_EQ(scheduled->PromotionData, promotion);
}

} // namespace
} // namespace VORN::Tarnox
