/*
 * Checks single tiles of the store: what they show, what they sell and how they change once the
 * player owns the goods. Some tests scroll the open page until the tile is live, others
 * instantiate a widget from its asset and give it data through BuildElement or SetData. Sales,
 * promotions and seasons follow the date, so the fixture's constructor launches the game with a
 * fixed clock, and the derived fixtures differ only in the date and the start-up views they pass.
 * The helpers Shows and Text read a tile's parts by object name, which ties the tests to the names
 * used in the assets.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/cities/widgets/ShopSeasonHeaderWidget.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "meta/store/RewardContainerColorReceiver.h"
#include "meta/store/screens/MiniStoreSlice.h"
#include "meta/store/screens/OffersPanel.h"
#include "meta/store/screens/ShopPanel.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "meta/store/screens/ShopWidgetInfo.h"
#include "meta/store/widgets/BannerShopWidget.h"
#include "meta/store/widgets/BundleShopWidget.h"
#include "meta/store/widgets/BundleWidget.h"
#include "meta/store/widgets/CharacterShopWidget.h"
#include "meta/store/widgets/CurrencyShopWidget.h"
#include "meta/store/widgets/HeaderWidgets.h"
#include "meta/store/widgets/PromotionInfoItem.h"
#include "meta/store/widgets/PromotionInfoWidget.h"
#include "meta/store/widgets/RuruvirShopWidget.h"
#include "meta/store/widgets/SingleItemProductShopWidget.h"
#include "meta/store/widgets/SingleItemSlotsShopWidget.h"
#include "meta/store/widgets/ThreeSeparateItemsShopWidget.h"
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"
#include "meta/store/widgets/ThumbnailsLayoutWidget.h"
#include "platform/Folders.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"
#include "ui/images/RenderImage.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

/// A returning player at home on a weekday in the first half of the month, with no sale.
class StoreTiles : public GameTest {
protected:
    /// In a season the player is first welcomed to its city.
    explicit StoreTiles(DateTime clock = DateTime{2026, 6, 3, 10, 0, 0, DateTimeKind::Utc}, bool inSeason = false) {
        // The save must be in the persistent folder before the game starts, so that the launch
        // finds the returning player. The source is found from this source's own path and not from
        // the working directory.
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/returning_player",
                              Platform::Folders::Persistent(), std::filesystem::copy_options::recursive);
        // The clock goes in with the launch options, so start-up already sees the chosen date when
        // it decides what runs. This happens in the constructor, where a derived fixture can still
        // pass another date.
        Game.emplace(
            Driver::Options{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}}, .Clock = clock});
        // In a season the welcome popup comes first and has to be closed with back before the main
        // menu is the current view.
        Play(inSeason ? "wait-view ui_welcome_city_popup_view\nback\nwait-view ui_main_menu_view"
                      : "wait-view ui_main_menu_view");
        // The returning player's free box is ready, which would open the store on its tab.
        AppManagers::InGameNotifications().ClearNotifications("shop");
    }

    static std::string View() { return UIManager::Navigation().CurrentViewId(); }
    /// The live tile of that kind on the open page.
    template <class T>
    static Ref<T> Tile(std::string_view product = {}) {
        // Without a product the first live tile of the type is taken. With one, the tile must also
        // have ProductData with that id, so tiles that have no product are passed over.
        for (const Ref<T>& each : Scene::FindComponents<T>())
            if (each->ShopWidgetData && each->Owner().ActiveInHierarchy() &&
                (product.empty() || (each->ProductData && each->ProductData->Id == product)))
                return each;
        return nullptr;
    }
    // Same form as in the page tests: widget, space, product id, with the space kept when there is
    // no product.
    static std::vector<std::string> Cells(const ShopScrollablePanel& panel) {
        std::vector<std::string> cells;
        for (const ShopWidgetInfo& info : panel.WidgetInfo())
            cells.push_back(info.Data->Widget + " " + info.Data->ProductId);
        return cells;
    }
    // Goes through hidden parts too, and the first one with the name decides. A part that does not
    // exist gives false just like a hidden one, so a false answer alone does not show that the
    // part is there.
    static bool Shows(const Component& tile, std::string_view name) {
        for (const Ref<Transform>& part : tile.GetComponentsInChildren<Transform>(true))
            if (part->Owner().Name() == name)
                return part->Owner().ActiveInHierarchy();
        return false;
    }
    static std::string Text(const Component& tile, std::string_view name) {
        for (const Ref<Transform>& part : tile.GetComponentsInChildren<Transform>(true))
            if (part->Owner().Name() == name)
                if (const Ref<TextLabel> label = part->Owner().GetComponent<TextLabel>())
                    return std::string(label->Text());
        return "<none>";
    }
    /// The open page's list.
    template <class T>
    static Ref<Transform> Page() {
        // Gives the active page's transform, used as the parent for a widget that a test adds
        // itself; null when that page is not open.
        for (const Ref<T>& page : Scene::FindComponents<T>())
            if (page->Owner().ActiveInHierarchy())
                return &page->GetTransform();
        return nullptr;
    }
    /// Opens the Store tab and scrolls down until a tile of that kind is live.
    template <class T>
    Ref<T> ScrollTo(std::string_view product = {}) {
        // The script begins with StoreButton, so this has to be called from the main menu.
        Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5");
        // Looks before each drag, so a tile already in view is returned without scrolling. Between
        // drags it waits 20 frames for the tiles that came into view.
        for (int drags = 0; drags < 30; ++drags) {
            if (const Ref<T> tile = Tile<T>(product); tile && tile->Owner().ActiveInHierarchy())
                return tile;
            Play("drag List 0 300\nframes 20");
        }
        return nullptr;
    }
};

TEST_F(StoreTiles, TheFirstPurchaseCharacterIsOfferedUntilOwnedAndItsTileSellsItForKeys) {
    // The offer's character comes from the widget and is pinned to "boltbot" here, because the
    // cell and tile names below are written out with that id.
    const CharacterOutfitIdentifier boltbot = RuruvirShopWidget::RuruvirCharacter();
    ASSERT_EQ(boltbot.Character, "boltbot");
    ASSERT_FALSE(AppManagers::Characters().IsOwned(boltbot));
    const Shared<ProductData> product = RuruvirShopWidget::RuruvirProduct();
    ASSERT_TRUE(product && product->Cost);
    EXPECT_EQ(product->Id, "boltbot");
    EXPECT_EQ(product->Cost->CurrencyType, CurrencyType::Keys);
    // Exactly the price, taken from the product, so the balance must be 0 after the purchase
    // whatever the price is.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, product->Cost->Value);

    ASSERT_TRUE(ScrollTo<RuruvirShopWidget>());
    const Ref<ShopPanel> store = Scene::FindComponent<ShopPanel>();
    const std::vector<std::string> cells = Cells(*store);
    // The banner, the offer and the character's own tile must follow one another. The search
    // result is asserted before it is used, as it would otherwise point past the last cell.
    const auto at = std::ranges::find(cells, "widget_banner ");
    ASSERT_NE(at, cells.end());
    EXPECT_EQ(*(at + 1), "widget_ruruvir ");
    EXPECT_EQ(*(at + 2), "widget_character boltbot");
    const Ref<BannerShopWidget> banner = Tile<BannerShopWidget>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(Text(*banner, "Text"), "New friends for the road");
    const Ref<RuruvirShopWidget> ruruvir = Tile<RuruvirShopWidget>();
    ASSERT_TRUE(ruruvir);
    // Its button opens the character's popup, whose own opens the mini store.
    ruruvir->HandleOnClickButton();
    Play("wait-view ui_buy_ruruvir_popup_view\ntap BuyButton\nwait-view ui_mini_store_view\nback\nwait-view "
         "ui_buy_ruruvir_popup_view\nback\nwait-view ui_store_view\nframes 10");

    const Ref<CharacterShopWidget> tile = Tile<CharacterShopWidget>("boltbot");
    ASSERT_TRUE(tile);
    // Both tiles draw Boltbot in 3D, through the camera of the page's studio, once he is loaded.
    for (const Ref<CharacterRenderImage>& model :
         {ruruvir->GetComponent<CharacterRenderImage>(), tile->GetComponent<CharacterRenderImage>()}) {
        ASSERT_TRUE(model);
        // The model loads over several frames. The wait ends as soon as loading does, and after 60
        // rounds of 5 frames at the latest.
        for (int waits = 0; waits < 60 && model->IsLoading(); ++waits)
            Play("frames 5");
        EXPECT_EQ(model->CurrentCharacter(), boltbot);
        const Ref<RenderImage> picture = model->GetComponentInChildren<RenderImage>();
        ASSERT_TRUE(picture && picture->GetCamera());
        // Both tiles must use a camera of this name, so the camera does not tell their pictures
        // apart. The check on Target below does: each picture must aim at the model that its own
        // tile loaded.
        EXPECT_EQ(picture->GetCamera()->Owner().Name(), "StudioCamera");
        EXPECT_TRUE(picture->Enabled());
        EXPECT_EQ(picture->Target().Get(), &model->Character()->Owner());
    }
    EXPECT_FALSE(tile->IsAlreadyOwned());
    EXPECT_TRUE(Shows(*tile, "CharacterBuy"));
    EXPECT_FALSE(Shows(*tile, "Owned"));
    // Buys through the tile. The loop after it closes the views that the purchase brings up, one
    // back at a time, until the store is current again.
    tile->HandleOnClickPurchaseButton();
    Play("frames 60");
    for (int views = 0; views < 10 && View() != "ui_store_view"; ++views)
        Play("wait 1\nback\nframes 30");
    ASSERT_EQ(View(), "ui_store_view");
    EXPECT_TRUE(AppManagers::Characters().IsOwned(boltbot));
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 0);
    // Read from the tile found before the purchase, so it has to update in place, without the page
    // being built again.
    EXPECT_TRUE(tile->IsAlreadyOwned());
    EXPECT_FALSE(Shows(*tile, "CharacterBuy")) << "an owned character is not sold again";
    EXPECT_TRUE(Shows(*tile, "Owned"));

    // The offer's cell goes only when the list is built anew, and the rule that drops it then is
    // that the character is owned.
    store->BuildShopPage();
    EXPECT_EQ(std::ranges::count(Cells(*store), "widget_ruruvir "), 0) << "a rebuilt page drops the offer once owned";
}

TEST_F(StoreTiles, TheMiniStoreKeepsTheCharactersOfferThroughAPackAndDropsItOnceTheCharacterIsOwned) {
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 100);
    // Goes to the mini store directly, without the popup that leads there in the test above.
    UIManager::Navigation().QueueNavigation("ui_mini_store_view");
    Play("wait-view ui_mini_store_view\nframes 10");
    const Ref<MiniStoreSlice> mini = Scene::FindComponent<MiniStoreSlice>();
    ASSERT_TRUE(mini);
    Ref<CharacterShopWidget> offer;
    // Hidden widgets are searched too and the offer is recognised by its object's name, since the
    // type alone would not tell it from other character tiles.
    for (const Ref<CharacterShopWidget>& each : Scene::FindComponents<CharacterShopWidget>(true))
        if (each->Owner().Name() == "Ruruvir")
            offer = each;
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->Owner().ActiveInHierarchy());
    ASSERT_TRUE(offer->ProductData);
    EXPECT_EQ(offer->ProductData->Id, "boltbot");
    EXPECT_EQ(mini->ShownCells().size(), 6u);

    // Hands the product to the manager as already paid for, so no button, price or reward view
    // takes part. No frame passes before the checks, so the mini store must react during the call.
    AppManagers::Shop().ProcessPurchasedProduct(GameDataManager::Instance().Products()->GetProduct("coins_small"));
    EXPECT_TRUE(offer->Owner().ActiveInHierarchy()) << "a pack leaves the character's offer";
    AppManagers::Shop().ProcessPurchasedProduct(RuruvirShopWidget::RuruvirProduct());
    // Now the purchase is the character himself, and that is what ends the offer; the coin pack
    // before it left the offer standing.
    EXPECT_FALSE(offer->Owner().ActiveInHierarchy());
}

/// A cell of a promotion's offer, for the product given.
Shared<ShopWidgetData> PromotionCell(std::string promotion, const char* product = nullptr) {
    auto cell = New<ShopWidgetData>();
    cell->Promotion = std::move(promotion);
    // Without a product the cell names only its promotion, which is what the slots tile needs: it
    // takes its products from the promotion's own list.
    if (product)
        cell->SetProduct(GameDataManager::Instance().Products()->GetProduct(product));
    return cell;
}

// Compares the whole text and counts active labels only, so it finds a message wherever it appears
// on the screen.
bool AnyTextShows(std::string_view text) {
    return std::ranges::any_of(Scene::FindComponents<TextLabel>(), [&](const Ref<TextLabel>& label) {
        return label->Owner().ActiveInHierarchy() && label->Text() == text;
    });
}

TEST_F(StoreTiles, ASlotsTileLaysAPromotionsProductsOutInRowsOfItsWidthLeavingAGapForAMissingProduct) {
    // This is the shared record that the tile reads, so writing ProductsData to it in the loop
    // below sets up each case.
    const Shared<PromotionData> promotion = ShopManager::GetPromotionData("board_trio");
    ASSERT_TRUE(promotion);
    const auto product = [](const char* id) { return GameDataManager::Instance().Products()->GetProduct(id); };
    const Ref<SingleItemSlotsShopWidget> tile =
        Instantiate(Assets::Load<SingleItemSlotsShopWidget>("widget_singleItemSlots"));
    // The row lengths expected below follow from a width of three cells; another width in the
    // asset would make all of them wrong, so it is checked first.
    ASSERT_EQ(tile->WidgetLayoutCellSize.SizeX, 3u);
    // The slots built, counted by the row that holds each, in order.
    const auto slotsPerRow = [&] {
        // Starts a new count whenever a slot's parent differs from the one before. Slots under the
        // rows A, A, A, B, B give {3, 2}. It counts on the slots of one row standing together in
        // the list.
        std::vector<int> rows;
        const Transform* last = nullptr;
        for (const PromotionWidgetInfo& info : tile->ShopWidgetsInfo()) {
            const Transform* row = info.WidgetInstance->GetTransform().Parent();
            if (row != last)
                rows.push_back(0);
            ++rows.back();
            last = row;
        }
        return rows;
    };
    // Five products fill a row and start a second, and six fill both. A null between two products
    // builds no slot, so that case counts 2 in its one row, and an empty list gives no row at all.
    const std::vector<std::pair<std::vector<Shared<ProductData>>, std::vector<int>>> cases = {
        {{product("comet_default"), product("prism_default"), product("manta_default"), product("nimble"),
          product("teleporter_default")},
         {3, 2}},
        {{product("comet_default"), product("prism_default"), product("manta_default"), product("nimble"),
          product("teleporter_default"), product("boltbot")},
         {3, 3}},
        {{product("comet_default")}, {1}},
        {{product("comet_default"), nullptr, product("prism_default")}, {2}},
        {{}, {}},
    };
    for (const auto& [products, rows] : cases) {
        // The products are replaced before the tile is built. The same tile serves all five cases,
        // so a build that left earlier slots behind would spoil the next count.
        promotion->ProductsData = products;
        tile->BuildElement(PromotionCell("board_trio"), 0, {});
        Play("frames 2");
        EXPECT_EQ(slotsPerRow(), rows) << products.size() << " products";
        EXPECT_EQ(tile->NumberOfRows(), static_cast<int>(rows.size()));
    }
}

TEST_F(StoreTiles, AnOwnedBoardSaysSoWhenPressedAndAnUnownedOneIsBoughtByThePromotionsAction) {
    // The board costs 4,000, so 6000 must be left after one purchase and still be left after the
    // second press.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 10000);
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30");
    // The widget goes under the open Offers page, so it is part of the active view when its button
    // is pressed.
    const Ref<SingleItemProductShopWidget> tile =
        Instantiate(Assets::Load<SingleItemProductShopWidget>("widget_singleItem"), Page<OffersPanel>());
    // The cell carries both a promotion and a product: the product supplies the price and the
    // name, while the press runs the promotion's action.
    tile->BuildElement(PromotionCell("daily_deal", "manta_default"), 0, {});
    Play("frames 2");
    EXPECT_EQ(Text(*tile, "PriceAmount"), "4,000");
    EXPECT_FALSE(Shows(*tile, "Owned"));
    // The reward's name wears the colour of the promotion's schema through its container's receiver.
    const Ref<RewardContainerColorReceiver> container = tile->GetComponentInChildren<RewardContainerColorReceiver>();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->GetComponentInChildren<TextLabel>()->GetColor(), *Color::TryParseHtml("#1F2544"));

    // The first press buys the board. The views it opens are closed until the store is back,
    // because the second press has to start from there.
    tile->HandleOnClickButton();
    Play("frames 90");
    for (int views = 0; views < 10 && View() != "ui_store_view"; ++views)
        Play("wait 1\nback\nframes 30");
    const Shared<ProductData> manta = GameDataManager::Instance().Products()->GetProduct("manta_default");
    ASSERT_TRUE(AppManagers::Shop().IsProductOwned(*manta)) << "the running deal's action buys it";
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 6000);
    // The refresh is called by hand, so the check covers how the tile draws an owned board and not
    // when it notices the purchase.
    tile->Refresh();
    EXPECT_TRUE(Shows(*tile, "Owned"));
    EXPECT_FALSE(Shows(*tile, "PricePlate"));
    EXPECT_EQ(tile->OwnedBannerTextKey(), "ui.store.ownedNonConsumable");

    // Now that the board is owned, the same handler shows a message instead of selling. The view
    // and the balance are checked as well, since a second sale would change both.
    tile->HandleOnClickButton();
    Play("frames 30");
    EXPECT_TRUE(AnyTextShows("You already own this!"));
    EXPECT_EQ(View(), "ui_store_view") << "an owned board is not offered again";
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 6000);
}

TEST_F(StoreTiles, AThumbnailsLayoutPicksItsGridByTheCountAndDealsTheRewardsOutInTurn) {
    const Ref<ThumbnailsLayoutWidget> layout =
        Instantiate(Assets::Load<ThumbnailsLayoutWidget>("ui_thumbnails_layout"));
    // Gives rewards of rising amounts, 100, 200 and so on, so no two in a list are alike.
    const auto items = [](int count) {
        std::vector<Shared<RewardItemData>> list;
        for (int i = 0; i < count; ++i)
            list.push_back(New<RewardItemData>(RewardType::Currency, "Coins", 100 * (i + 1)));
        return list;
    };
    // Four configurations: one row, two columns, three columns, two rows; a fifth reward starts over at the first.
    for (const auto& [count, parents, firstParentHolds] :
         {std::tuple{1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 2, 2}, {5, 1, 5}, {6, 2, 3}}) {
        // Rewards go to the parents in turn. With four rewards on two parents the first gets
        // numbers 1 and 3 and holds 2, and with six it gets 1, 3 and 5 and holds 3. Five rewards
        // use the one-row grid again, so its single parent holds all 5.
        layout->SetData(items(count));
        Play("frames 1");
        ASSERT_EQ(std::ssize(layout->ItemParents()), parents) << count << " rewards";
        EXPECT_EQ(layout->ItemParents()[0]->ChildCount(), firstParentHolds) << count << " rewards";
        EXPECT_EQ(std::ssize(layout->RewardItemWidgets()), count);
    }
    // The last list had six rewards on two parents, so two parents must still be there after the
    // empty one.
    layout->SetData({});
    EXPECT_TRUE(layout->ItemParents().size() == 2u) << "an empty list keeps the last grid, hidden";
    EXPECT_FALSE(layout->GetComponentsInChildren<Transform>(true)[1]->Owner().ActiveSelf());
}

TEST_F(StoreTiles, ABundleTileShowsWhatItHoldsAndSellsIt) {
    // The bundle's whole price, so the balance ends at 0.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 1500);
    // The id is needed because the page also has a tile for the large bundle.
    const Ref<BundleShopWidget> tile = ScrollTo<BundleShopWidget>("boost_bundle_small");
    ASSERT_TRUE(tile);
    const Ref<ThumbnailsElasticRowWidget> contents = tile->GetComponentInChildren<ThumbnailsElasticRowWidget>();
    ASSERT_TRUE(contents);
    // The item objects are named by their position, so the list shows that there are three rewards
    // and that they stand in order.
    std::vector<std::string> shown;
    for (const Ref<RewardItemWidget>& item : contents->RewardItemWidgets())
        shown.push_back(item->Owner().Name());
    EXPECT_THAT(shown, testing::ElementsAre("reward_0", "reward_1", "reward_2"));
    EXPECT_EQ(Text(*tile, "Name"), "Small Bundle");
    EXPECT_FALSE(Shows(*tile, "View")) << "a bundle without a promotion offers no view button";

    // Read before the purchase, since the player may hold boards already; the bundle adds three.
    const int boards = Profile().Wallet->GetCurrency(CurrencyType::Hoverboards);
    tile->HandleOnClickPurchaseButton();
    Play("frames 60");
    for (int views = 0; views < 10 && View() != "ui_store_view"; ++views)
        Play("wait 1\nback\nframes 30");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 0);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Hoverboards), boards + 3);
    // A consumable can be bought again, so its cell stays in the list, unlike an offer that ends
    // with ownership.
    EXPECT_EQ(std::ranges::count(Cells(*Scene::FindComponent<ShopPanel>()), "widget_bundle boost_bundle_small"), 1)
        << "the tile stays for the next purchase";
}

TEST_F(StoreTiles, ABundlesInfoButtonListsItsContentsAndMarksWhatIsOwned) {
    const auto product = [](std::string_view id) { return GameDataManager::Instance().Products()->GetProduct(id); };
    const Ref<BundleWidget> card = Instantiate(Assets::Load<BundleWidget>("widget_bundle"));
    ASSERT_TRUE(card);
    // The panel is searched among hidden parts too, because it stays closed until the info button
    // is pressed.
    const Ref<PromotionInfoWidget> panel = card->GetComponentInChildren<PromotionInfoWidget>(true);
    ASSERT_TRUE(panel);
    card->SetData(product("boost_bundle_small"));
    EXPECT_FALSE(Shows(*card, "Info")) << "a bundle of consumables has nothing to list";

    // The same card changes from a bundle without an info button to one with it, so SetData has to
    // settle the button anew each time.
    card->SetData(product("starter_bundle"));
    ASSERT_TRUE(Shows(*card, "Info"));
    // Sums up each row as its label, then " owned" if marked, then " icon" if it has one. The
    // board reads "Manta", while an amount of currency reads "2000 icon".
    const auto rows = [&] {
        std::vector<std::string> texts;
        for (const Ref<PromotionInfoItem>& row : panel->Rows())
            texts.push_back(Text(*row, "Label") + (Shows(*row, "Owned") ? " owned" : "") +
                            (Shows(*row, "Icon") ? " icon" : ""));
        return texts;
    };
    card->HandleInfoButtonClicked();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_THAT(rows(), testing::ElementsAre("Manta", "2000 icon", "5 icon"));
    // Keeps the row objects themselves, so that the comparison after reopening tells reused rows
    // from new ones with the same texts.
    const std::vector<Ref<PromotionInfoItem>> first = panel->Rows();
    const Ref<TextLabel> label = first[0]->GetComponentInChildren<TextLabel>();
    // The colour is read before any row is marked as owned; it is the value that must come back
    // once the mark is removed.
    const Color authored = label->GetColor();
    // Closing first makes the next press open the panel again, and the opening is when ownership
    // is read.
    panel->Close();
    EXPECT_FALSE(panel->IsOpen());

    // The same bundle keeps its rows, and reads again what the player owns.
    AppManagers::Boards().AddBoardOrUpgrade(BoardUpgradeIdentifier::FromID("manta"), RewardOrigin::Default);
    card->HandleInfoButtonClicked();
    EXPECT_EQ(panel->Rows(), first);
    EXPECT_THAT(rows(), testing::ElementsAre("Manta owned", "2000 icon", "5 icon"));
    EXPECT_NE(label->GetColor(), authored);
    // Another list replaces the rows; a row marked before gets its own colours back.
    first[0]->SetOwned(false);
    EXPECT_EQ(label->GetColor(), authored);
    // The list goes to the panel directly and not through the card. A different list must bring
    // new rows, here three amounts of the large bundle.
    panel->SetData(product("boost_bundle_large")->Items, nullptr);
    EXPECT_THAT(rows(), testing::ElementsAre("10 icon", "5 icon", "5 icon"));
    // The card was instantiated without a parent, so no page will remove it and the test does so
    // itself.
    Destroy(&card->Owner());
}

/// The same player in the first days of a season of the shipped data.
class StoreTilesInASeason : public StoreTiles {
protected:
    // The second argument makes the base constructor close the city's welcome popup, which a date
    // inside a season brings up at launch.
    StoreTilesInASeason() : StoreTiles(DateTime{2026, 12, 30, 10, 0, 0, DateTimeKind::Utc}, true) {}
};

TEST_F(StoreTilesInASeason, TheSeasonHeaderShowsTheFeaturedCitysPictureOnlyWhileASeasonRuns) {
    SeasonHuntManager& seasons = AppManagers::SeasonHunt();
    // The season is taken away before the header is created, so the header is first drawn without
    // one. The other way round it would start with the city's picture.
    seasons.CurrentSeasonHunt = nullptr;
    // The asset's root is loaded as a general ShopWidget, and the season header is then looked up
    // inside it.
    const Ref<ShopSeasonHeaderWidget> header = Instantiate(Assets::Load<ShopWidget>("widget_seasonSectionHeader"))
                                                   ->GetComponentInChildren<ShopSeasonHeaderWidget>();
    ASSERT_TRUE(header);
    EXPECT_FALSE(Shows(*header, "City"));

    // Raising the event runs the whole pass at once: the manager sets CurrentSeasonHunt again and
    // the header redraws, with no frame needed before the checks.
    GameDataManager::Instance().OnGameDataProcessed.Raise();
    ASSERT_TRUE(seasons.CurrentSeasonHunt && seasons.CurrentSeasonHunt->Data) << "the pass builds the running season";
    EXPECT_TRUE(Shows(*header, "City")) << "a pass over the game data refreshes it";
    // The season's data stays in place and only the flag changes, so the header must look at
    // IsExpired and not just at whether a season exists. Setting a flag raises no event, hence the
    // Refresh.
    seasons.CurrentSeasonHunt->IsExpired = true;
    header->Refresh();
    EXPECT_FALSE(Shows(*header, "City"));
}

/// The same player during the coin sale of the 8th.
class StoreTilesOnSale : public StoreTiles {
protected:
    // Only the date differs from the base fixture; the sale follows from it, without any change to
    // the game data.
    StoreTilesOnSale() : StoreTiles(DateTime{2026, 6, 8, 10, 0, 0, DateTimeKind::Utc}) {}
};

TEST_F(StoreTilesOnSale, APackOnSaleShowsTheAmountItReplacesAndTheSalesBadgePath) {
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 30");
    // During the sale the cell carries a product id of its own, so the tile is found by
    // "coins_medium_sale". The small pack, which has no sale, serves as the comparison.
    const Ref<CurrencyShopWidget> sale = Tile<CurrencyShopWidget>("coins_medium_sale");
    const Ref<CurrencyShopWidget> plain = Tile<CurrencyShopWidget>("coins_small");
    ASSERT_TRUE(sale && plain);
    // The amount is 4500 and the crossed-over one 3000, both shortened to thousands.
    EXPECT_EQ(Text(*sale, "Amount"), "Coins ×4.5k");
    EXPECT_TRUE(Shows(*sale, "Was"));
    EXPECT_EQ(Text(*sale, "Was"), "Coins ×3k");
    EXPECT_EQ(sale->GetBreadcrumbNotificationPath(*sale->ShopWidgetData), "shop.store.coinOrKeySale");
    EXPECT_FALSE(Shows(*plain, "Was"));
    // A tile without a sale gives an empty path, so it raises no badge on the tab.
    EXPECT_EQ(plain->GetBreadcrumbNotificationPath(*plain->ShopWidgetData), "");
}

/// The same player on a weekday of the second half of the month, while the board trio runs.
class StoreTilesLateInTheMonth : public StoreTiles {
protected:
    // The date lies in the second half of the month, when the trio runs.
    StoreTilesLateInTheMonth() : StoreTiles(DateTime{2026, 6, 17, 10, 0, 0, DateTimeKind::Utc}) {}
};

TEST_F(StoreTilesLateInTheMonth, TheBoardTrioTileShowsEachProductsFirstItemAndATapOpensItsPopup) {
    // StoreTab is not tapped: the fixture cleared the shop's badges, so the store opens on Offers,
    // where the trio's tile is.
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30");
    Ref<ThreeSeparateItemsShopWidget> tile;
    for (int drags = 0; drags < 10 && !tile; ++drags) {
        // Looks before dragging, so the list stays where it is once the tile is live.
        tile = Tile<ThreeSeparateItemsShopWidget>();
        if (!tile)
            Play("drag List 0 150\nframes 30");
    }
    ASSERT_TRUE(tile);
    ASSERT_TRUE(tile->PromotionData);
    EXPECT_EQ(tile->PromotionData->ID, "board_trio");
    EXPECT_EQ(Text(*tile, "Title"), "Board Trio");
    EXPECT_TRUE(Shows(*tile, "Products"));
    EXPECT_FALSE(Shows(*tile, "Badge")) << "the trio advertises no added value";
    // Takes the active labels whose object is named "Name", one per product, in the tile's own
    // order. Other texts on the tile, such as the title, are left out by that name.
    std::vector<std::string> names;
    for (const Ref<TextLabel>& label : tile->GetComponentsInChildren<TextLabel>())
        if (label->Owner().ActiveInHierarchy() && label->Owner().Name() == "Name")
            names.push_back(std::string(label->Text()));
    EXPECT_THAT(names, testing::ElementsAre("Comet", "Zapper", "Prism"));
    // Calls the tile's view handler in place of a tap. The check asks only that another view has
    // taken over from the store.
    tile->HandleOnClickViewButton();
    Play("frames 60");
    EXPECT_NE(View(), "ui_store_view") << "the trio's call to action opens its popup";
}

} // namespace
} // namespace VORN::Tarnox
