/*
 * Checks promotions as the player meets them away from the offers tab: popups opened by the queue,
 * a link or a home screen button, the banner at the end of a run, and the starter tile in the
 * store. Three fixtures copy a save and start the game at a fixed time, because the date decides
 * which promotions and which season run. Scripts, popup requests and direct calls all act on one
 * profile, so a popup seen or a bundle bought in one step decides what can open in the next. The
 * starter popup opens by itself after start-up, so a test that needs the home screen first waits
 * for it and closes it.
 */
#include "core/Format.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/preview/HoverboardRenderImage.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/live/widgets/ScoreBonusEventBanner.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/store/promotions/EndRunBanner.h"
#include "meta/store/promotions/EndRunSingleProductPromoWidget.h"
#include "meta/store/promotions/PromotionColorSchemaReceiver.h"
#include "meta/store/promotions/PromotionMenuButton.h"
#include "meta/store/promotions/PromotionsButtonWidget.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/promotions/screens/PromotionPopup.h"
#include "meta/store/widgets/BundleShopWidget.h"
#include "meta/store/widgets/ThumbnailsElasticRowWidget.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ScheduledPromotionData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/UISeenModel.h"
#include "ui/UIManager.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/RenderImage.h"

namespace VORN::Tarnox {
namespace {

/// A player with three runs a day after the tutorial, while the starter offer runs.
class PromotionPopups : public GameTest {
protected:
    void SetUp() override {
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/starter_offer",
                              Platform::Folders::Persistent(), std::filesystem::copy_options::recursive);
        // Has to be added before the game starts, or the refreshes that end during start-up would
        // not reach Steps. The names are kept in the order in which the refreshes end.
        BootstrapItemAsync::OnEndRefresh.Add(this, [this](const std::string& name) { Steps.push_back(name); });
        Game.emplace(Driver::Options{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}},
                                     .Clock = DateTime(2024, 1, 2, 10, 0, 0, DateTimeKind::Utc)});
        FinishStartUp();
    }

    static std::string View() { return UIManager::Navigation().CurrentViewId(); }

    /// As if the queue's interval between popups had passed, and with `cooldowns` the promotions' cool-downs too.
    static void Request(const std::string& request, bool cooldowns = false) {
        UISeenModel& seen = *Profile().UISeen;
        // A default time lies long before the game's clock, so the interval has passed whatever
        // its length.
        seen.LastSeenPopupTime = DateTime();
        if (cooldowns) {
            // Cool-downs are remembered in two places, the helper's session state and the seen
            // info in the profile, so both are reset. The clear forgets every promotion, not just
            // the one requested.
            PromotionsHelper::ResetSession();
            seen.PromotionsSeenInfo.clear();
        }
        // This only hands the request over. Whether a popup opens is decided in the frames played
        // afterwards, so a test must play some before it looks at the view or asks if the request
        // is still waiting.
        AppManagers::Popups().ReceiveExternalPopupRequest(request);
    }
};

TEST_F(PromotionPopups, TheQueueOpensTheStarterOfferOnceAndALinkOpensOnlyAPromotionThatRuns) {
    Play("wait-view ui_promotion_bundle_with_highlight_popup_view");
    const Ref<PromotionPopup> popup = Scene::FindComponent<PromotionPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Promotion()->ID, "starter");
    // The 60 frames give the queue time to open the offer a second time, which it must not do.
    Play("back\nwait-view ui_main_menu_view\nframes 60");
    EXPECT_EQ(View(), "ui_main_menu_view");

    // An unknown promotion shows nothing, and the request is used up.
    Request("promotion_view:no_such_promotion");
    Play("frames 60");
    EXPECT_EQ(View(), "ui_main_menu_view");
    // The view alone would not tell a dropped request from one still waiting its turn, so the
    // queue is asked as well.
    EXPECT_FALSE(AppManagers::Popups().HasExternalPopupRequest("promotion_view"));

    // Within its cool-down a link to the running offer shows nothing either; after it, the link opens it.
    Request("promotion_view:starter");
    Play("frames 60");
    EXPECT_EQ(View(), "ui_main_menu_view");
    EXPECT_FALSE(AppManagers::Popups().HasExternalPopupRequest("promotion_view"));
    // The same request as before, with the cool-downs reset as the only difference, so the
    // cool-down is what held it back.
    Request("promotion_view:starter", true);
    Play("wait-view ui_promotion_bundle_with_highlight_popup_view");
    EXPECT_FALSE(AppManagers::Popups().HasExternalPopupRequest("promotion_view"));

    // Bought, it closes after its reward views and leaves the home screen's slots.
    const auto slotted = [] {
        // The promotion is read only from active buttons, since the && stops at a hidden one,
        // which need not have a promotion.
        return std::ranges::any_of(Scene::FindComponents<PromotionMenuButton>(), [](const auto& button) {
            return button->Owner().ActiveInHierarchy() && button->Promotion()->ID == "starter";
        });
    };
    // Checked before the purchase too, so that the false afterwards means that the offer has left
    // its slot and not that it never had one.
    EXPECT_TRUE(slotted());
    // The popup is still open from the link. The 12 keys are the exact price: the store tile's
    // test below starts with 12 and ends with 0. The bundle brings three reward views, the board
    // first and then two single rewards, and each must be closed before the next is waited for.
    Play("set-currency keys 12\ntap BuyButton\nwait-view ui_get_board_view\nwait 1.2\ntap Continue\n"
         "wait-view ui_get_single_reward_view\nwait 1.5\ntap OkButton\nwait-view ui_get_single_reward_view\nwait 1.5\n"
         "tap OkButton\nwait-view ui_main_menu_view\nframes 5");
    EXPECT_FALSE(slotted());
    EXPECT_FALSE(PromotionsHelper::CanShowPromotionPopups());
}

} // namespace
} // namespace VORN::Tarnox

namespace VORN::Tarnox {
namespace {

/// A Saturday in the second half of the month: the weekend pick, the daily deal, the boost bundles and the board trio
/// all run, one more than the home screen has slots.
class PromotionSlots : public GameTest {
protected:
    void SetUp() override {
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/returning_player",
                              Platform::Folders::Persistent(), std::filesystem::copy_options::recursive);
        Game.emplace(Driver::Options{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}},
                                     .Clock = DateTime(2026, 6, 20, 10, 0, 0, DateTimeKind::Utc)});
        // One promotion's popup opens by itself at the start. It is closed here so that each test
        // begins on the home screen with the slots filled.
        Play("wait-view ui_promotion_buy_single_product_popup_view\nback\nwait-view ui_main_menu_view\nframes 5");
    }

    // Each entry is the button's name, a space and the promotion's id. As the name comes first,
    // sorting puts the entries in slot order, whatever order the scene returns the buttons in.
    static std::vector<std::string> Slots() {
        std::vector<std::string> ids;
        for (const Ref<PromotionMenuButton>& button : Scene::FindComponents<PromotionMenuButton>())
            if (button->Owner().ActiveInHierarchy())
                ids.push_back(button->Owner().Name() + " " + button->Promotion()->ID);
        std::ranges::sort(ids);
        return ids;
    }
};

TEST_F(PromotionSlots, GoInResolvedOrderToTheFirstPromotionsThatFitAndEachRunsItsAction) {
    std::vector<std::string> expected;
    // The size of the list is both the limit and the number of the next slot. The first promotion
    // that fits gets 0 + 1, so PromotionButton1, the third gets 2 + 1, so PromotionButton3, and a
    // fourth is passed over.
    for (const Shared<ScheduledPromotionData>& promotion : AppManagers::Shop().ResolvedPromotions)
        if (ShopManager::IsValidPromotion(*promotion, DisplayInfoType::HomeButton) && expected.size() < 3)
            expected.push_back("PromotionButton" + std::to_string(expected.size() + 1) + " " + promotion->ID);
    // The loop below taps three buttons by number, so fewer than three promotions must end the
    // test here.
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(Slots(), expected);
    // Each says what it offers over its time left.
    const std::map<std::string, std::string> headlines = {{"weekend_pick", "Weekend Pick"},
                                                          {"daily_deal", "Daily Deal"},
                                                          {"boost_bundles", "Boost Bundles"},
                                                          {"board_trio", "Board Trio"}};
    // The headline is looked for with its quotes, so a longer text that merely contains it does
    // not count. The table lists all four promotions because the resolved order decides which
    // three get a slot, and an id missing from it makes at() throw.
    const std::string tree = Game->Tree();
    for (const std::string& slot : expected)
        EXPECT_NE(tree.find('"' + headlines.at(slot.substr(slot.find(' ') + 1)) + '"'), std::string::npos) << slot;

    // A popup of the promotion's kind, or where its button's action leads: the pick's inspect popup, the offers.
    const std::map<std::string, std::string> views = {{"weekend_pick", "ui_non_consumable_inspect_popup_view"},
                                                      {"daily_deal", "ui_promotion_buy_single_product_popup_view"},
                                                      {"boost_bundles", "ui_store_view"},
                                                      {"board_trio", "ui_buy_three_separate_products_popup_view"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        // Cuts the id out after the space: "PromotionButton1 daily_deal" gives "daily_deal".
        const std::string id = expected[i].substr(expected[i].find(' ') + 1);
        Play("tap PromotionButton" + std::to_string(i + 1) + "\nwait-view " + views.at(id));
        // Not every button leads to a PromotionPopup. Where none is found, reaching the expected
        // view is the whole check.
        if (const Ref<PromotionPopup> popup = Scene::FindComponent<PromotionPopup>())
            EXPECT_EQ(popup->Promotion()->ID, id);
        Play("back\nwait-view ui_main_menu_view\nframes 30");
        EXPECT_EQ(Slots(), expected) << "the slots are the same on coming back";
    }
}

TEST_F(PromotionSlots, EachKindOfPopupWearsItsCampaignsColoursOnItsRibbonStageAndTimeLeft) {
    // These are the popups that open-promotion leads to, which need not be where the home screen's
    // button goes: the weekend pick opens its promotion popup here and not the inspect popup, and
    // the boost bundles a popup and not the store.
    const std::map<std::string, std::string> views = {{"weekend_pick", "ui_promotion_buy_single_product_popup_view"},
                                                      {"daily_deal", "ui_promotion_buy_single_product_popup_view"},
                                                      {"boost_bundles", "ui_two_bundles_popup_view"},
                                                      {"board_trio", "ui_buy_three_separate_products_popup_view"}};
    // The map is walked in the order of its ids, from "board_trio" to "weekend_pick". Each pass
    // has to end on the main menu, where the next one starts.
    for (const auto& [id, view] : views) {
        Play("open-promotion " + id + "\nwait-view " + view + "\nframes 5");
        const Ref<PromotionPopup> popup = Scene::FindComponent<PromotionPopup>();
        ASSERT_TRUE(popup) << id;
        const Ref<PromotionColorSchemaReceiver> receiver = popup->GetComponent<PromotionColorSchemaReceiver>();
        ASSERT_TRUE(receiver && receiver->Schema()) << id;
        // The expected schema is read from the promotion's own popup display, so a campaign can be
        // given other colours in the data without a change here.
        EXPECT_EQ(receiver->Schema()->ID,
                  popup->Promotion()->PromotionData->PopupPromotionDisplayData->SharedDisplayData->ColorSchema);
        // Returns the first image with that name, hidden ones included, or an empty reference.
        // That is why the parts are asserted before their colours are read.
        const auto part = [&](std::string_view name) {
            for (const Ref<Image>& each : popup->GetComponentsInChildren<Image>(true))
                if (each->Owner().Name() == name)
                    return each;
            return Ref<Image>();
        };
        ASSERT_TRUE(part("Ribbon") && part("Stage") && part("TimeLeft")) << id;
        EXPECT_EQ(part("Ribbon")->GetColor(), receiver->Schema()->RibbonBackgroundColor) << id;
        EXPECT_EQ(part("TimeLeft")->GetColor(), receiver->Schema()->TimerColorData->Background) << id;
        // The first colour of the effect's pair is the bottom of the gradient, and it comes from
        // the first of the schema's backgrounds.
        EXPECT_EQ(part("Stage")->GetComponent<GradientImageEffect>()->GetColors().first,
                  receiver->Schema()->BackgroundColorsData.at(0)->GradientBottom)
            << id;
        // The comparison above would also hold for an untouched ribbon if the schema's colour were
        // white, so that case is ruled out here.
        EXPECT_NE(part("Ribbon")->GetColor(), Colors::White) << id << ": the white ribbon takes the campaign's colour";
        if (id == "weekend_pick") {
            // The weekend's pick wears a picture of its own over whatever it offers.
            Play("frames 10");
            ASSERT_TRUE(part("PromotionIcon") && part("PromotionIcon")->GetSprite());
            EXPECT_EQ(part("PromotionIcon")->GetSprite()->Name(), "icon_weekend_pick");
        }
        if (id == "board_trio") {
            // Each board is drawn in 3D by the popup's studio camera.
            const auto boards = popup->GetComponentsInChildren<HoverboardRenderImage>();
            ASSERT_EQ(boards.size(), 3u);
            for (const Ref<HoverboardRenderImage>& board : boards) {
                // Boards load over several frames. Each gets up to 60 waits of 5 frames, 300 in
                // all, and the loop ends as soon as its loading does. If time runs out without a
                // board, the assert below names the one that is missing.
                for (int waits = 0; waits < 60 && board->IsLoading(); ++waits)
                    Play("frames 5");
                ASSERT_TRUE(board->BoardController()) << board->CurrentBoard().ToString();
                Ref<RenderImage> picture;
                for (const Ref<RenderImage>& each : board->GetComponentsInChildren<RenderImage>(true))
                    if (each->Owner().Name() == "BoardModel")
                        picture = each;
                ASSERT_TRUE(picture);
                // The next two checks tie the picture to its source: it is drawn by the camera
                // called StudioCamera, and its target is the very object of this board's
                // controller, compared by address, so a picture of one of the other two boards
                // would fail.
                EXPECT_EQ(picture->GetCamera()->Owner().Name(), "StudioCamera");
                EXPECT_EQ(picture->Target().Get(), &board->BoardController()->Owner());
            }
        }
        Play("back\nwait-view ui_main_menu_view\nframes 5");
    }
}

TEST_F(PromotionPopups, NoPopupOpensOverARewardScreenAndALinkWaitsForItToClose) {
    // The offer's own opening is used up first, so a later popup can only come from the link.
    Play("wait-view ui_promotion_bundle_with_highlight_popup_view\nback\nwait-view ui_main_menu_view\nframes 30");
    // The last screen of a pass has left the queue, whatever its kind.
    for (const auto& [grant, view] : {std::pair{"grant Character nimble 1", "ui_get_character_view"},
                                      std::pair{"grant Currency Coins 500", "ui_get_single_reward_view"}}) {
        Play(Format("{0}\nwait-view {1}", grant, view));
        // The cool-downs are reset so that the open reward screen is the one thing left to hold
        // the link back.
        Request("promotion_view:starter", true);
        Play("frames 60");
        EXPECT_EQ(View(), view) << grant;
        // The request is not made again: closing the reward screen has to let the waiting one
        // through. The pass then returns to the main menu for the next grant.
        Play("wait 1.5\ntap Continue\nwait-view ui_promotion_bundle_with_highlight_popup_view\nback\n"
             "wait-view ui_main_menu_view\nframes 30");
    }
}

TEST_F(PromotionPopups, APopupPlacesTheScoreBonusBannerByItsTypeAndHidesItWhileTheLinkedEventIsOff) {
    const Shared<ScheduledPromotionData> starter = ShopManager::GetScheduledPromotionData("starter");
    ASSERT_TRUE(starter && starter->PromotionData && starter->PromotionData->PopupPromotionDisplayData);
    const Ref<ScoreBonusEventBanner> banner =
        Instantiate(Assets::Load<ScoreBonusEventBanner>("promotion_score_bonus_banner"));
    ASSERT_TRUE(banner);
    for (const std::string event : {"", "no_such_event"}) {
        // Works on a copy of the promotion, so the made-up event id does not reach the record that
        // the game uses.
        const Shared<PromotionData> linked = New<PromotionData>(*starter->PromotionData);
        linked->LinkedEventId = event;
        // Switched on before each pass, so that a hidden banner afterwards is the work of SetData
        // and not left over from the pass before.
        banner->Owner().SetActive(true);
        banner->SetData(linked);
        EXPECT_FALSE(banner->Owner().ActiveSelf()) << "event '" << event << "'";
    }
    Destroy(&banner->Owner());

    // Unlike the copy above, this changes the game's own record. It has to happen before the popup
    // opens, since the popup places its banner from this type.
    starter->PromotionData->PopupPromotionDisplayData->BannerType = "ScoreBonusEvent";
    Play("wait-view ui_promotion_bundle_with_highlight_popup_view\nframes 5");
    const Ref<PromotionPopup> popup = Scene::FindComponent<PromotionPopup>();
    ASSERT_TRUE(popup);
    std::vector<Ref<ScoreBonusEventBanner>> placed;
    // Hidden banners must be included, because both of those found are expected to be inactive.
    for (const Ref<ScoreBonusEventBanner>& each : popup->GetComponentsInChildren<ScoreBonusEventBanner>(true))
        placed.push_back(each);
    EXPECT_EQ(placed.size(), 2u) << "the template and its copy";
    for (const Ref<ScoreBonusEventBanner>& each : placed)
        EXPECT_FALSE(each->Owner().ActiveInHierarchy()) << "no live event is on";
}

TEST_F(PromotionPopups, TheEndRunBannerOfABundleShowsTheBundlesConsumablesOnly) {
    const Shared<ScheduledPromotionData> starter = ShopManager::GetScheduledPromotionData("starter");
    ASSERT_TRUE(starter && starter->PromotionData);
    const Ref<EndRunSingleProductPromoWidget> banner =
        Instantiate(Assets::Load<EndRunSingleProductPromoWidget>("end_run_promotion_banner"));
    // The banner gets its own display data together with the whole scheduled promotion, from which
    // the bundle's contents come. The last argument is left empty, as the test taps nothing.
    banner->SetData(starter->PromotionData->EndRunBannerDisplayData, starter, {});
    const Ref<ThumbnailsElasticRowWidget> row = banner->GetComponentInChildren<ThumbnailsElasticRowWidget>(true);
    ASSERT_TRUE(row);
    // Buying this bundle in the first test shows three reward views, a board and two single
    // rewards. The row must hold only the latter two.
    std::vector<std::string> shown;
    for (const Ref<RewardItemWidget>& item : row->RewardItemWidgets())
        shown.push_back(item->Owner().Name());
    EXPECT_EQ(shown.size(), 2u) << "the coins and the boards, not the board Manta";
    EXPECT_TRUE(row->Owner().ActiveSelf());
    const Ref<PromotionColorSchemaReceiver> colours = banner->GetComponent<PromotionColorSchemaReceiver>();
    ASSERT_TRUE(colours && colours->Schema());
    EXPECT_EQ(colours->Schema()->ID, "promotion_plum") << "the starter offer's campaign";
    banner->Cleanup();
    // The row has to be empty after Cleanup, or a banner set up again would start with the last
    // offer's thumbnails.
    EXPECT_TRUE(row->RewardItemWidgets().empty());
}

TEST_F(PromotionPopups, TheStoreTabsStarterBundleTileFollowsItsPromotionFromBuyToView) {
    Play("wait-view ui_promotion_bundle_with_highlight_popup_view\nback\nwait-view ui_main_menu_view");
    // Exactly the price of the bundle, so the purchase below must leave 0 keys.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 12);
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5");
    Ref<BundleShopWidget> tile;
    // The tile counts only once it is active, so the list is dragged step by step, with 60 frames
    // after each drag for it to settle. The search ends at the first match, and after 15 drags
    // without one the assert below fails.
    for (int drags = 0; drags < 15 && !tile; ++drags) {
        Play("drag List 0 150\nframes 60");
        // A tile may not be bound to a cell yet, so its data is tested before the promotion is
        // compared.
        for (const Ref<BundleShopWidget>& each : Scene::FindComponents<BundleShopWidget>())
            if (each->ShopWidgetData && each->ShopWidgetData->Promotion == "starter" &&
                each->Owner().ActiveInHierarchy())
                tile = each;
    }
    ASSERT_TRUE(tile) << "the starter pack is sold among the bundles while it runs";
    // Looks a part up anew at each call, hidden ones included. The names used below must exist in
    // the tile, as the results are used at once.
    const auto part = [&](std::string_view name) {
        for (const Ref<Transform>& each : tile->GetComponentsInChildren<Transform>(true))
            if (each->Owner().Name() == name)
                return each;
        return Ref<Transform>();
    };
    ASSERT_TRUE(tile->ProductData);
    EXPECT_EQ(tile->ProductData->Id, "starter_bundle");
    EXPECT_TRUE(part("Tagline")->Owner().ActiveInHierarchy());
    EXPECT_TRUE(part("TimeLeft")->Owner().ActiveInHierarchy());
    const std::string before(part("TimeLeft")->Owner().GetComponent<TextLabel>()->Text());
    EXPECT_FALSE(before.empty()) << "the time left in the offer's slot";
    // The two buttons take turns: while the offer can be bought the buy button is on and the view
    // button off, and after the purchase it is the other way round.
    EXPECT_TRUE(part("BundleBuy")->Owner().ActiveSelf());
    EXPECT_FALSE(part("View")->Owner().ActiveSelf());

    tile->HandleOnClickPurchaseButton();
    Play("frames 60");
    // Closes the reward views one by one without relying on how many there are. It stops once the
    // store is the current view, so that it does not back out of the store as well, and the assert
    // below catches the case where ten were not enough.
    for (int views = 0; views < 10 && View() != "ui_store_view"; ++views)
        Play("wait 1\nback\nframes 30");
    ASSERT_EQ(View(), "ui_store_view");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 0);
    // Refreshed by hand, so the checks do not depend on whether the tile has already followed the
    // purchase by itself.
    tile->Refresh();
    EXPECT_FALSE(part("BundleBuy")->Owner().ActiveSelf()) << "a bought starter pack is not sold again";
    EXPECT_TRUE(part("View")->Owner().ActiveSelf());
    EXPECT_TRUE(part("Owned")->Owner().ActiveSelf());
}

} // namespace
} // namespace VORN::Tarnox

namespace VORN::Tarnox {
namespace {

/// A day in the second half of January 2027, while a season runs that gives the board Zapper.
class PromotionPopupsInASeason : public GameTest {
protected:
    void SetUp() override {
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/returning_player",
                              Platform::Folders::Persistent(), std::filesystem::copy_options::recursive);
        Game.emplace(Driver::Options{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}},
                                     .Clock = DateTime(2027, 1, 20, 10, 0, 0, DateTimeKind::Utc)});
        // The season's own popups may meet the player first.
        Play("frames 120");
        // Each pass closes one view and gives the next 60 frames to appear. The loop ends as soon
        // as the main menu shows, so no back is played on the home screen itself.
        for (int popups = 0; popups < 5 && UIManager::Navigation().CurrentViewId() != "ui_main_menu_view"; ++popups)
            Play("back\nframes 60");
        Play("wait-view ui_main_menu_view");
    }
};

TEST_F(PromotionPopupsInASeason, TheThreeItemsPopupSellsNoBoardThatTheSeasonGivesAndShowsItInTheHunt) {
    Play("open-promotion board_trio\nwait-view ui_buy_three_separate_products_popup_view\nframes 5");
    const Ref<PromotionPopup> popup = Scene::FindComponent<PromotionPopup>();
    ASSERT_TRUE(popup);
    // "Buy" and "View" occur under each of the three slots, so the part's direct parent is
    // compared as well as its name. A part that is missing gives false, just as a hidden one does.
    const auto shows = [&](std::string_view slot, std::string_view part) {
        for (const Ref<Transform>& each : popup->GetComponentsInChildren<Transform>(true))
            if (each->Owner().Name() == part && each->Parent() && each->Parent()->Owner().Name() == slot)
                return each->Owner().ActiveSelf();
        return false;
    };
    const std::vector<Shared<ProductData>>& products = popup->Promotion()->PromotionData->ProductsData;
    ASSERT_EQ(products.size(), 3u);
    int seasonal = 0;
    // The slots are named in the order of the promotion's products, so index 0 is "First" and the
    // size asserted above keeps all three indexes in range.
    const std::array<std::string_view, 3> slots = {"First", "Second", "Third"};
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool season = BoardsManager::IsSeasonHuntRewardBoard(products[i]->GetMainItem()->ID);
        // Adding the bool counts the boards that the season gives: one such board among three
        // makes 1.
        seasonal += season;
        EXPECT_EQ(shows(slots[i], "Buy"), !season) << products[i]->Id;
        EXPECT_EQ(shows(slots[i], "View"), season) << products[i]->Id;
    }
    // Without this the loop above would also pass if the season gave none of the boards. The tap
    // below needs it too: it names no slot, so just one "View" button may be showing.
    ASSERT_EQ(seasonal, 1) << "the season gives Zapper";
    // Its button opens the season's hunt and buys nothing.
    const int keys = Profile().Wallet->GetCurrency(CurrencyType::Keys);
    Play("tap View\nwait-view ui_season_hunt_view");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), keys);
    EXPECT_FALSE(AppManagers::Boards().IsOwned("teleporter"));
}

} // namespace
} // namespace VORN::Tarnox
