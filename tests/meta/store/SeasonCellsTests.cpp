/*
 * Checks two store widgets of the season: the event coins bar on the offers page and the subheader
 * that sums crew bonuses for a promotion group. The first is read from the running store screen,
 * the second is built by hand from its prefab. Both depend on the current season hunt, which the
 * tests change in place, and on what the profile holds.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/season/EventCoinsTopBarWidget.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/SeasonSubheaderWidget.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;

/// A returning player with event coins in the store, in the first days of the shipped data's first season, in Bali.
class SeasonCells : public GameTest {
protected:
    void SetUp() override {
        // Set before the launch, so that the game starts up with a date inside the season.
        StartClock = DateTime{2026, 12, 30, 10, 0, 0, DateTimeKind::Utc};
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_welcome_city_popup_view\nback");
        // Past whatever popups the day brings.
        for (int tries = 0; tries < 5 && UIManager::Navigation().CurrentViewId() != "ui_main_menu_view"; ++tries)
            Play("frames 120\nback\nframes 30");
        // The loop gives up after five rounds, so this wait is what makes sure that the menu is
        // really on top.
        Play("wait-view ui_main_menu_view\nframes 30");
        // The amount that the offers page is later expected to show as the text 120.
        Profile().Wallet->SetCurrency(CurrencyType::EventCoins, 120);
    }
    void OpenOffers() { Play("open ui_store_view\nwait-view ui_store_view\nframes 20\ntap OffersTab\nframes 60"); }
    // Takes the first part of that name that also has a label; a part without one is passed over.
    // Inactive parts count too.
    static std::string Text(const Component& tile, std::string_view name) {
        for (const Ref<Transform>& part : tile.GetComponentsInChildren<Transform>(true))
            if (part->Owner().Name() == name)
                if (const Ref<TextLabel> label = part->Owner().GetComponent<TextLabel>())
                    return label->Text();
        // A value no label is expected to hold, so a missing part shows up clearly in the failed
        // comparison.
        return "<none>";
    }
};

TEST_F(SeasonCells, TheOffersPageTellsOfTheSeasonsEventCoinsAndItsInfoButtonExplainsThem) {
    OpenOffers();
    const std::string tree = Game->Tree();
    EXPECT_THAT(tree, HasSubstr("\"text\":\"Bali Season\""));
    EXPECT_THAT(tree, HasSubstr("\"text\":\"Event Coins expire in\""));
    EXPECT_THAT(tree, HasSubstr("\"text\":\"120\""));
    Play("tap EventCoinsInfo\nwait-view ui_event_coins_info_view\nframes 20\ntap OkButton\nwait-view ui_store_view");

    // Once the season is over the section is not offered.
    const Ref<ShopWidget> tile = Scene::FindComponent<EventCoinsTopBarWidget>();
    ASSERT_TRUE(tile && tile->ShopWidgetData);
    // The flag is set on the live hunt, and the widget is asked again with its own unchanged data,
    // so only the season's end can turn the answer.
    AppManagers::SeasonHunt().CurrentSeasonHunt->IsExpired = true;
    EXPECT_FALSE(tile->ShouldShowWidget(*tile->ShopWidgetData));
}

// Of a promotion group's characters with bonuses of 5 and 10 the player owns the first.
TEST_F(SeasonCells, APromotionGroupsSubheaderSumsTheBonusOfItsCrewAndOfWhatThePlayerOwns) {
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    ASSERT_TRUE(hunt && hunt->Data && hunt->Data->CrewBonus);
    hunt->Data->CrewBonus->CharacterCrew = {{"nimble.default", 5}, {"boltbot.default", 10}};
    // Board bonuses would add to the sums, so only the two characters are left: 5 + 10 = 15 in
    // total.
    hunt->Data->CrewBonus->BoardCrew.clear();
    const Shared<PromotionData> promotion = ShopManager::GetPromotionData("daily_deal");
    ASSERT_TRUE(promotion);
    const auto product = [](const char* id) { return GameDataManager::Instance().Products()->GetProduct(id); };
    // Replaces the deal's own products, so that the group's bonus comes from exactly the two
    // characters in the table above.
    promotion->ProductsData = {product("nimble"), product("boltbot")};
    // Only nimble is given to the player, which makes the owned part 5 of the 15.
    AppManagers::Characters().AddCharacter(CharacterOutfitIdentifier::FromID("nimble"), RewardOrigin::Default);

    auto cell = New<ShopWidgetData>();
    cell->PromotionGroupId = "offers";
    const Ref<SeasonSubheaderWidget> tile = Instantiate(Assets::Load<SeasonSubheaderWidget>("widget_seasonSubheader"));
    ASSERT_TRUE(tile->ShouldShowWidget(*cell));
    // The texts are filled in here, so the labels may be read only after this call.
    tile->BuildElement(cell, 0, {});
    EXPECT_EQ(Text(*tile, "Owned"), "+5");
    EXPECT_EQ(Text(*tile, "Total"), "/15");

    auto other = New<ShopWidgetData>();
    other->PromotionGroupId = "nobody";
    EXPECT_FALSE(tile->ShouldShowWidget(*other)) << "a group without crew bonus has no line";
}

} // namespace
} // namespace VORN::Tarnox
