#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/menus/badges/InGameNotificationsManager.h"
#include "meta/store/screens/MiniStoreSlice.h"
#include "meta/store/screens/ShopScrollablePanel.h"
#include "meta/store/widgets/BannerShopWidget.h"
#include "meta/store/widgets/CharacterShopWidgets.h"
#include "meta/store/widgets/ProductWidgets.h"
#include "platform/Folders.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/economy/ShopData.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

/// A returning player at home, on a day of no promotion but the starter offer's.
class StoreTiles : public GameTest {
protected:
    StoreTiles() {
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/returning_player",
                              Platform::Folders::Persistent(), std::filesystem::copy_options::recursive);
        Game.emplace(Driver::Options{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}},
                                     .Clock = DateTime{2026, 6, 3, 10, 0, 0, DateTimeKind::Utc}});
        Play("wait-view ui_main_menu_view");
        // The returning player's free box is ready, which would open the store on its tab.
        AppManagers::InGameNotifications().ClearNotifications("shop");
    }

    static std::string View() { return UIManager::Navigation().CurrentViewId(); }
    /// The live tile of that kind on the open page.
    template <class T>
    static Ref<T> Tile(std::string_view product = {}) {
        for (const Ref<T>& each : Scene::FindComponents<T>())
            if (each->ShopWidgetData && each->Owner().ActiveInHierarchy() &&
                (product.empty() || (each->ProductData && each->ProductData->Id == product)))
                return each;
        return nullptr;
    }
    static std::vector<std::string> Cells(const ShopScrollablePanel& panel) {
        std::vector<std::string> cells;
        for (const ShopWidgetInfo& info : panel.WidgetInfo())
            cells.push_back(info.Data->Widget + " " + info.Data->ProductId);
        return cells;
    }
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
    /// Opens the Store tab and scrolls down until a tile of that kind is live.
    template <class T>
    Ref<T> ScrollTo(std::string_view product = {}) {
        Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5");
        for (int drags = 0; drags < 30; ++drags) {
            if (const Ref<T> tile = Tile<T>(product); tile && tile->Owner().ActiveInHierarchy())
                return tile;
            Play("drag List 0 300\nframes 20");
        }
        return nullptr;
    }
};

TEST_F(StoreTiles, TheFirstPurchaseCharacterIsOfferedUntilOwnedAndItsTileSellsItForKeys) {
    const CharacterOutfitIdentifier boltbot = RuruvirShopWidget::RuruvirCharacter();
    ASSERT_EQ(boltbot.Character, "boltbot");
    ASSERT_FALSE(AppManagers::Characters().IsOwned(boltbot));
    const Shared<ProductData> product = RuruvirShopWidget::RuruvirProduct();
    ASSERT_TRUE(product && product->Cost);
    EXPECT_EQ(product->Id, "boltbot");
    EXPECT_EQ(product->Cost->CurrencyType, CurrencyType::Keys);
    Profile().Wallet->SetCurrency(CurrencyType::Keys, product->Cost->Value);

    ASSERT_TRUE(ScrollTo<RuruvirShopWidget>());
    const Ref<ShopPanel> store = Scene::FindComponent<ShopPanel>();
    const std::vector<std::string> cells = Cells(*store);
    const auto at = std::ranges::find(cells, "widget_banner ");
    ASSERT_NE(at, cells.end());
    EXPECT_EQ(*(at + 1), "widget_ruruvir ");
    EXPECT_EQ(*(at + 2), "widget_character boltbot");
    const Ref<BannerShopWidget> banner = Tile<BannerShopWidget>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(Text(*banner, "Text"), "New friends for the road");
    ASSERT_TRUE(Tile<RuruvirShopWidget>());

    const Ref<CharacterShopWidget> tile = Tile<CharacterShopWidget>("boltbot");
    ASSERT_TRUE(tile);
    EXPECT_FALSE(tile->IsAlreadyOwned());
    EXPECT_TRUE(Shows(*tile, "Buy"));
    EXPECT_FALSE(Shows(*tile, "Owned"));
    tile->HandleOnClickPurchaseButton();
    Play("frames 60");
    for (int views = 0; views < 10 && View() != "ui_store_view"; ++views)
        Play("wait 1\nback\nframes 30");
    ASSERT_EQ(View(), "ui_store_view");
    EXPECT_TRUE(AppManagers::Characters().IsOwned(boltbot));
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 0);
    EXPECT_TRUE(tile->IsAlreadyOwned());
    EXPECT_FALSE(Shows(*tile, "Buy")) << "an owned character is not sold again";
    EXPECT_TRUE(Shows(*tile, "Owned"));

    store->BuildShopPage();
    EXPECT_EQ(std::ranges::count(Cells(*store), "widget_ruruvir "), 0) << "a rebuilt page drops the offer once owned";
}

TEST_F(StoreTiles, TheMiniStoreKeepsTheCharactersOfferThroughAPackAndDropsItOnceTheCharacterIsOwned) {
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 100);
    UIManager::Navigation().QueueNavigation("ui_mini_store_view");
    Play("wait-view ui_mini_store_view\nframes 10");
    const Ref<MiniStoreSlice> mini = Scene::FindComponent<MiniStoreSlice>();
    ASSERT_TRUE(mini);
    Ref<CharacterShopWidget> offer;
    for (const Ref<CharacterShopWidget>& each : Scene::FindComponents<CharacterShopWidget>(true))
        if (each->Owner().Name() == "Ruruvir")
            offer = each;
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->Owner().ActiveInHierarchy());
    ASSERT_TRUE(offer->ProductData);
    EXPECT_EQ(offer->ProductData->Id, "boltbot");
    EXPECT_EQ(mini->ShownCells().size(), 6u);

    AppManagers::Shop().ProcessPurchasedProduct(GameDataManager::Instance().Products()->GetProduct("coins_small"));
    EXPECT_TRUE(offer->Owner().ActiveInHierarchy()) << "a pack leaves the character's offer";
    AppManagers::Shop().ProcessPurchasedProduct(RuruvirShopWidget::RuruvirProduct());
    EXPECT_FALSE(offer->Owner().ActiveInHierarchy());
}

} // namespace
} // namespace VORN::Tarnox
