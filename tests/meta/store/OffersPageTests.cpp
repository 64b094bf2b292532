/*
 * Starts a game without output from a copied save, opens the store in it and checks the promotion
 * widgets of the offers page. The fixture's constructor puts the save in place, starts the game at
 * a fixed time and clears the shop's notifications before a test's own steps. Tests that need the
 * page play a script that taps the store button, then search the scene for the widget that is
 * active in the hierarchy. Other checks call widgets or loaded templates directly with hand-made
 * cells. Scripts and direct calls work on the same running game, so a widget bound again or a
 * record changed stays that way for the lines after it.
 */
#include "content/gamedata/GameDataManager.h"
#include "core/Field.h"
#include "core/Instance.h"
#include "core/Type.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/economy/ShopManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/promotions/BasePromotionShopWidget.h"
#include "meta/store/promotions/BundleWithHighlightPromotionWidget.h"
#include "meta/store/promotions/CurrencySalesColorSchemaReceiver.h"
#include "meta/store/promotions/LimitedDealsBannerWiget.h"
#include "meta/store/promotions/MultipleBundlesPromotionShopWidget.h"
#include "meta/store/promotions/PromotionBannerWidget.h"
#include "meta/store/promotions/PromotionColorSchemaReceiver.h"
#include "meta/store/promotions/PromotionGroupSectionHeaderWidget.h"
#include "meta/store/promotions/PromotionWidgetInfo.h"
#include "meta/store/promotions/SalesBannerWidget.h"
#include "meta/store/promotions/SmartPromotionGroupWidget.h"
#include "meta/store/screens/OffersPanel.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "meta/store/screens/ShopWidgetInfo.h"
#include "platform/Folders.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/UIManager.h"
#include "ui/images/GradientImageEffect.h"

namespace VORN::Tarnox {
namespace {

/// A returning player on a day of the coin sale (the 8th and 9th of each month).
class OffersPage : public GameTest {
protected:
    OffersPage() {
        // The save is found relative to the path of this source file, so the source tree must be
        // there when the tests run. With no option for existing files, the copy throws if one of
        // the save's files is already in the persistent folder. It also has to come before the
        // game starts, so that the game finds the save in place.
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/returning_player",
                              Platform::Folders::Persistent(), std::filesystem::copy_options::recursive);
        // Ten o'clock on 8 June falls on the first day of the sale. The tests name running
        // promotions outright, so another date here changes what they find.
        Game.emplace(Driver::Options{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}},
                                     .Clock = DateTime{2026, 6, 8, 10, 0, 0, DateTimeKind::Utc}});
        Play("wait-view ui_main_menu_view");
        // The returning player's free box is ready, which would open the store on its tab.
        AppManagers::InGameNotifications().ClearNotifications("shop");
    }

    static std::string Text(const Component& widget, std::string_view name) {
        for (const Ref<Transform>& part : widget.GetComponentsInChildren<Transform>(true))
            if (part->Owner().Name() == name)
                return std::string(part->Owner().GetComponent<TextLabel>()->Text());
        return "<none>";
    }

    // Fills in just the widget id and the promotion. A cell without a promotion leaves the widget
    // to find one by its own settings, and a test that needs a group or a description sets it on
    // the result.
    static Shared<ShopWidgetData> Cell(std::string widget, std::string promotion = {}) {
        auto data = New<ShopWidgetData>();
        data->Widget = std::move(widget);
        data->Promotion = std::move(promotion);
        return data;
    }
};

// The script taps no tab, so the offers tab has to be the one on which the store opens.
TEST_F(OffersPage, TheOffersTabAdvertisesTheRunningCoinSaleWhosePackGivesMore) {
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 10");
    Ref<OffersPanel> offers;
    // The search includes hidden panels, and the active one is picked out of them. If none is
    // active the reference stays empty, and the assert then prints the view that was open instead.
    for (const Ref<OffersPanel>& panel : Scene::FindComponents<OffersPanel>(true))
        if (panel->Owner().ActiveInHierarchy())
            offers = panel;
    ASSERT_TRUE(offers) << UIManager::Navigation().CurrentViewId();
    // ElementsAre checks number and order as well as names, so a second header or a banner below
    // the group would fail here.
    std::vector<std::string> cells;
    for (const ShopWidgetInfo& info : offers->WidgetInfo())
        cells.push_back(info.Data->Widget);
    EXPECT_THAT(cells, testing::ElementsAre("widget_limitedDealsBanner", "widget_salesBanner",
                                            "widget_promotionGroupSectionHeader", "widget_smartPromotionGroup"))
        << "one header over the group: its title, the season's city and the countdown";

    Ref<SalesBannerWidget> banner;
    for (const Ref<SalesBannerWidget>& live : Scene::FindComponents<SalesBannerWidget>())
        if (live->Owner().ActiveInHierarchy())
            banner = live;
    ASSERT_TRUE(banner);
    EXPECT_EQ(Text(*banner, "Title"), "Coin Sale");
    EXPECT_EQ(Text(*banner, "Description"), "More coins in the medium pack, for a short time");
    EXPECT_NE(Text(*banner, "Text"), "") << "the time left until the slot ends";

    // The amount is read from the product and not from the banner, so this covers what the pack
    // holds during the sale: 4500 of its main item at a cost of 10.
    const Shared<ProductData> pack = GameDataManager::Instance().Products()->GetProduct("coins_medium");
    ASSERT_TRUE(pack && pack->GetMainItem());
    EXPECT_EQ(pack->GetMainItem()->Value, 4500);
    EXPECT_EQ(pack->Cost->Value, 10);
    Play("back\nwait-view ui_main_menu_view");
}

// Opens no store: ShouldShowWidget answers from the widget's fields, the cell and the promotions
// that run at the fixture's time.
TEST_F(OffersPage, EachBannerFindsOnlyWhatItAdvertises) {
    const auto templateOf = [](const char* id) { return Assets::Load<PromotionBannerWidget>(id); };
    // A sale banner of key packs ignores the coin sale; one that names the sale finds it.
    const Ref<SalesBannerWidget> keys = Instantiate(Assets::Load<SalesBannerWidget>("widget_salesBanner"));
    // The cell names no promotion, so the banner goes by its own currency type, and as loaded that
    // finds the coin sale. The banner is an instance because the next lines change that field.
    EXPECT_TRUE(keys->ShouldShowWidget(*Cell("widget_salesBanner")));
    // The currency is set through the type's field table, where the field may be listed with or
    // without an underscore. The assert stops the test before an address is taken from a field
    // that was not found. The cast holds only while the field is a CurrencyType.
    const Field* currency = TypeOf<SalesBannerWidget>().FindField("_currencyType");
    if (!currency)
        currency = TypeOf<SalesBannerWidget>().FindField("currencyType");
    ASSERT_TRUE(currency);
    *static_cast<CurrencyType*>(currency->Address(&*keys)) = CurrencyType::Keys;
    EXPECT_FALSE(keys->ShouldShowWidget(*Cell("widget_salesBanner")));
    EXPECT_TRUE(keys->ShouldShowWidget(*Cell("widget_salesBanner", "coin_sale")));

    // A promotion banner needs a running promotion with a shop display.
    const Ref<PromotionBannerWidget> named = templateOf("widget_promotionBanner");
    // The last two cells fail for different reasons: "starter" is a real promotion that is not
    // running, and "no_such_promotion" does not exist at all.
    EXPECT_TRUE(named->ShouldShowWidget(*Cell("widget_promotionBanner", "coin_sale")));
    EXPECT_FALSE(named->ShouldShowWidget(*Cell("widget_promotionBanner", "starter")));
    EXPECT_FALSE(named->ShouldShowWidget(*Cell("widget_promotionBanner", "no_such_promotion")));
    // The cell's widget id is a dummy and it names no promotion, so the yes cannot come from the
    // cell.
    EXPECT_TRUE(Assets::Load<LimitedDealsBannerWiget>("widget_limitedDealsBanner")->ShouldShowWidget(*Cell("x")))
        << "the boost bundles have a tile of their own";

    // A banner bound again to a cell whose promotion is not running shows nothing new, and a crash is not an answer.
    const Ref<PromotionBannerWidget> banner = Instantiate(templateOf("widget_promotionBanner"));
    // The first build puts a known title in the label. The title after the second build is then
    // proof that the old text stays, rather than something the template came with.
    banner->BuildElement(Cell("widget_promotionBanner", "coin_sale"), 0, {});
    EXPECT_EQ(Text(*banner, "Title"), "Coin Sale");
    banner->BuildElement(Cell("widget_promotionBanner", "no_such_promotion"), 0, {});
    EXPECT_EQ(Text(*banner, "Title"), "Coin Sale");
}

TEST_F(OffersPage, APromotionTileShowsItsBundlesAndBadgeAndATapOpensItsPopup) {
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 10");
    Ref<MultipleBundlesPromotionShopWidget> tile;
    for (const Ref<MultipleBundlesPromotionShopWidget>& live :
         Scene::FindComponents<MultipleBundlesPromotionShopWidget>())
        if (live->Owner().ActiveInHierarchy())
            tile = live;
    ASSERT_TRUE(tile);
    EXPECT_EQ(Text(*tile, "Title"), "Boost Bundles");
    EXPECT_EQ(Text(*tile, "BadgeText"), "+50% more");
    ASSERT_EQ(tile->PromotionData->ProductsData.size(), 2u);

    // Bound again, as a pooled tile is, its tap still runs the action once.
    tile->BuildElement(tile->ShopWidgetData, 0, {});
    tile->HandleOnClickPromotionButton();
    // One back has to bring the store up again, so a second popup left on top of it would not
    // pass.
    Play("wait-view ui_two_bundles_popup_view\nframes 5\nback\nwait-view ui_store_view");

    // A tile for a promotion that does not run, or that has no shop display, is not shown.
    const auto multiple = Assets::Load<MultipleBundlesPromotionShopWidget>("widget_promotionMultipleBundles");
    EXPECT_FALSE(multiple->ShouldShowWidget(*Cell("widget_promotionMultipleBundles", "no_such_promotion")));
    // The display is taken out of the record that the shop itself uses, so it must be put back
    // after the check. An EXPECT that fails does not end the test, so the line that restores it is
    // still reached; an ASSERT in its place could skip it.
    const Shared<PromotionData> deal = ShopManager::GetPromotionData("daily_deal");
    const auto displays = std::exchange(deal->ShopPromotionDisplayData, {});
    EXPECT_FALSE(multiple->ShouldShowWidget(*Cell("widget_promotionMultipleBundles", "daily_deal")))
        << "the daily deal runs today, but not without a shop display";
    deal->ShopPromotionDisplayData = displays;
    EXPECT_FALSE(Assets::Load<BundleWithHighlightPromotionWidget>("widget_promotionBundleWithHighlight")
                     ->ShouldShowWidget(*Cell("widget_promotionBundleWithHighlight", "starter")))
        << "the starter offer runs only after the tutorial";
}

TEST_F(OffersPage, APromotionGroupShowsATileForEachOfItsRunningPromotionsAndRebuildsWithoutCopies) {
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 10");
    Ref<SmartPromotionGroupWidget> group;
    for (const Ref<SmartPromotionGroupWidget>& live : Scene::FindComponents<SmartPromotionGroupWidget>())
        if (live->Owner().ActiveInHierarchy())
            group = live;
    ASSERT_TRUE(group);
    // Reads the group's children anew at each call, so the same question can be asked before and
    // after a rebuild. A tile counts only while it is active in the hierarchy.
    const auto liveTiles = [&] {
        std::vector<std::string> tiles;
        for (const Ref<BasePromotionShopWidget>& tile : group->GetComponentsInChildren<BasePromotionShopWidget>())
            if (tile->Owner().ActiveInHierarchy())
                tiles.push_back(tile->ShopWidgetData->Promotion);
        return tiles;
    };
    // Of the group's promotions the daily deal, the boost bundles and the score upgrade run now with a tile: the two
    // wide ones first, in the group's order, then the small one.
    EXPECT_THAT(liveTiles(), testing::ElementsAre("boost_bundles")) << "the starter offer is not running";
    // WidgetsInfo has an entry for each of the three promotions, while liveTiles finds one, so the
    // two lists do not stand in for each other. LocalIndex runs 0, 1 for the wide tiles and starts
    // again at 0 for the small one: it is a place among tiles of one size, not in the whole group.
    std::vector<std::string> promotions;
    for (const PromotionWidgetInfo& info : group->WidgetsInfo())
        promotions.push_back(info.WidgetData->Promotion + " " + std::to_string(info.LocalIndex));
    EXPECT_THAT(promotions, testing::ElementsAre("daily_deal 0", "boost_bundles 1", "score_upgrade 0"));
    // Ends the test before entry 1 is read below, since the EXPECT above carries on after a
    // failure.
    ASSERT_EQ(group->WidgetsInfo().size(), 3u);
    // Two steps up from the tile is the group, so exactly one object, the row, lies between them.
    EXPECT_EQ(group->WidgetsInfo()[1].WidgetInstance->GetTransform().Parent()->Parent(), &group->GetTransform())
        << "a wide tile sits in a row of its own";

    // Rebuilt, as a pooled page is, the tiles go back with their sections and come back once.
    group->Refresh();
    group->Refresh();
    // The tiles are counted two frames after both refreshes. A copy left by either would show as a
    // second "boost_bundles".
    Play("frames 2");
    EXPECT_THAT(liveTiles(), testing::ElementsAre("boost_bundles"));

    const auto& products = GameDataManager::Instance().Products();
    // The coin pack belongs to the coin sale, which runs today but has no entry in this group.
    EXPECT_TRUE(group->InterestedInProduct(*products->GetProduct("boost_bundle_small")));
    EXPECT_FALSE(group->InterestedInProduct(*products->GetProduct("coins_medium")));

    // A cell without a group, or with a group that has nothing running, builds nothing.
    group->BuildElement(Cell("widget_smartPromotionGroup"), 0, {});
    EXPECT_TRUE(group->IsEmpty());
    auto unknown = Cell("widget_smartPromotionGroup");
    unknown->PromotionGroupId = "no_such_group";
    group->BuildElement(unknown, 0, {});
    EXPECT_TRUE(group->IsEmpty());
    Play("frames 2");
    // The group held three entries before these two builds, so this also shows that its old tiles
    // are gone.
    EXPECT_THAT(liveTiles(), testing::IsEmpty());
    Play("back\nwait-view ui_main_menu_view");
}

TEST_F(OffersPage, TheGroupsHeaderCountsDownToItsFirstEndAndWithoutAGroupLooksExpired) {
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 10");
    Ref<PromotionGroupSectionHeaderWidget> header;
    for (const Ref<PromotionGroupSectionHeaderWidget>& live :
         Scene::FindComponents<PromotionGroupSectionHeaderWidget>())
        if (live->Owner().ActiveInHierarchy())
            header = live;
    ASSERT_TRUE(header);
    // Gives the state of a promotion's time slot at the game's present time. The id must be that
    // of a scheduled promotion.
    const auto slot = [](std::string_view id) {
        return SchedulerManager::GetTimeSlotStatus(ShopManager::GetScheduledPromotionData(id)->TimeSlot());
    };
    // These two are the premises of the test, hence asserts: with both slots open and the daily
    // deal ending first, its end is the one the header must show.
    ASSERT_TRUE(slot("boost_bundles").Happening && slot("daily_deal").Happening);
    ASSERT_LT(slot("daily_deal").EndTime, slot("boost_bundles").EndTime);
    EXPECT_FALSE(header->IsExpired());
    EXPECT_EQ(header->CurrentExpirationTime(), slot("daily_deal").EndTime) << "the first of the group to end";
    EXPECT_NE(Text(*header, "Time"), "<none>");

    // Without a group the header says so and shows the expired look.
    auto cell = Cell("widget_promotionGroupSectionHeader");
    cell->ShowDescription = true;
    cell->Description = "ui.store.offersGroupExpired";
    header->BuildElement(cell, 0, {});
    // The same header was not expired a moment ago, so the change comes from this build with a
    // cell that names no group.
    EXPECT_TRUE(header->IsExpired());
    Play("back\nwait-view ui_main_menu_view");
}

TEST_F(OffersPage, EachTileWearsItsPromotionsColoursAndASchemaOfAnotherKindChangesNothing) {
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 10");
    // The argument only carries the type, because a template parameter of a lambda cannot be named
    // in angle brackets in a plain call. The result is the first active component, or an empty
    // reference.
    const auto live = []<class T>(std::type_identity<T>) {
        for (const Ref<T>& each : Scene::FindComponents<T>())
            if (each->Owner().ActiveInHierarchy())
                return each;
        return Ref<T>();
    };
    const Ref<PromotionColorSchemaReceiver> tile = live(std::type_identity<PromotionColorSchemaReceiver>());
    const Ref<CurrencySalesColorSchemaReceiver> sale = live(std::type_identity<CurrencySalesColorSchemaReceiver>());
    ASSERT_TRUE(tile && tile->Schema() && sale && sale->Schema());
    EXPECT_EQ(tile->Schema()->ID, "promotion_teal") << "the boost bundles' own";
    EXPECT_EQ(sale->Schema()->ID, "sale_sun");

    Ref<GradientImageEffect> tint;
    // Keeps the last gradient in the list. It has to be one that the schema tints, since the final
    // check expects its colours to change.
    for (const Ref<GradientImageEffect>& each : tile->GetComponentsInChildren<GradientImageEffect>())
        tint = each;
    ASSERT_TRUE(tint);
    const auto before = tint->GetColors();
    // The sale's receiver wears "sale_sun" just above, so the id is a real one and the refusal
    // comes from its kind.
    tile->ApplySchema("sale_sun");
    EXPECT_FALSE(tile->Schema()) << "a sale's schema is not a promotion tile's";
    EXPECT_EQ(tint->GetColors(), before);
    // A schema of the right kind still recolours the tile, so the unchanged colours above were not
    // those of a receiver that had stopped working.
    tile->ApplySchema("promotion_plum");
    EXPECT_NE(tint->GetColors(), before);
    Play("back\nwait-view ui_main_menu_view");
}

} // namespace
} // namespace VORN::Tarnox
