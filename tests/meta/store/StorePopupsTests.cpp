/*
 * Checks the popups that sell a product outside its store tile: the inspect popups for packs,
 * boards and characters, and the screen that sells missing event coins for keys. A test fills the
 * wallet, opens the popup through PromotionsHelper, the navigation queue or
 * NotEnoughCurrencySystem, buys by script and then compares balances, ownership and the view it
 * lands on. That last view matters, because some purchases close the popup and others leave it
 * open. Only the payload test runs without the game.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/common/SystemProvider.h"
#include "game_support/GameTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/preview/MeshCharacterPreview.h"
#include "meta/crew/preview/MeshPreview.h"
#include "meta/crew/screens/NonConsumableItemSkinButton.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/screens/ConsumableItemPurchasePopup.h"
#include "meta/store/screens/ConsumableItemPurchasePopupStateInfo.h"
#include "meta/store/screens/MultiplierUpgradeStateInfo.h"
#include "meta/store/screens/NotEnoughEventCoinsSlice.h"
#include "meta/store/screens/SkinnableItemPurchasePopup.h"
#include "meta/store/screens/SkinnableItemPurchasePopupStateInfo.h"
#include "records/economy/ProductData.h"
#include "records/economy/WalletModel.h"
#include "records/events/HuntData.h"
#include "ui/UIManager.h"
#include "ui/images/RenderImage.h"

namespace VORN::Tarnox {
namespace {

class StorePopups : public GameTest {
protected:
    // The tests start from the main menu, and the event coins screen is expected to return to it.
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
    }

    static Shared<ProductData> Product(std::string_view id) {
        return GameDataManager::Instance().Products()->GetProduct(id);
    }
    static std::string View() { return UIManager::Navigation().CurrentViewId(); }
    /// What a promotion's Inspect button does for the product.
    static void Inspect(std::string_view id) {
        // The action comes back as a callable that may be empty, so it is checked before the call.
        // A failed ASSERT ends only this helper, and the calling test would then stop at its next
        // wait.
        const PromotionsHelper::Action inspect =
            PromotionsHelper::GetAction(nullptr, CallToActionType::Inspect, Product(id), nullptr, false);
        ASSERT_TRUE(inspect) << id;
        inspect();
    }
};

TEST(InspectPayloads, FollowTheProductType) {
    // Without the game the managers are not there, so only the payloads that need none are checked here.
    const auto product = [](ProductType type) {
        // Name and description are plain marker strings, so the upgrade case can show that they
        // arrive in the payload unchanged.
        auto made = New<ProductData>();
        made->ProductType = type;
        made->Name = "products.test.name";
        made->Description = "products.test.description";
        return made;
    };
    for (const ProductType type : {ProductType::CurrencyPack, ProductType::LootBox, ProductType::SeasonHuntToken}) {
        // The cast gives null for a missing payload as well as for one of another type, so one
        // assertion covers both.
        const auto info = std::dynamic_pointer_cast<ConsumableItemPurchasePopupStateInfo>(
            PromotionsHelper::GetInspectStateInfo(product(type)));
        ASSERT_TRUE(info) << EnumName(type);
        EXPECT_EQ(info->Product->ProductType, type);
    }
    const auto upgrade = std::dynamic_pointer_cast<MultiplierUpgradeStateInfo>(
        PromotionsHelper::GetInspectStateInfo(product(ProductType::Upgrade)));
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->Text, "products.test.name");
    EXPECT_EQ(upgrade->Description, "products.test.description");
    // A bundle has no inspect payload; callers have to expect null for it.
    EXPECT_FALSE(PromotionsHelper::GetInspectStateInfo(product(ProductType::Bundle)));
}

TEST_F(StorePopups, AnInspectedPackIsBoughtFromItsCardAndThePopupClosesAfterItsRewardView) {
    // Exactly the price of the pack, so the balance must end at 0 after the purchase.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 10);
    // Read before the purchase, so the 3000 coins of the pack can be checked whatever the profile
    // started with.
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    Play("tap StoreButton\nwait-view ui_store_view");
    Inspect("coins_medium");
    Play("wait-view ui_consumable_inspect_popup_view");
    const Ref<ConsumableItemPurchasePopup> popup = Scene::FindComponent<ConsumableItemPurchasePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Product()->Id, "coins_medium");
    Play("expect-text 10\ntap Buy\nwait-view ui_get_single_reward_view");
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 0);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 3000);
    // Leaving the reward view leads straight to the store: the inspect popup underneath has closed
    // as well.
    Play("wait 1.5\ntap OkButton\nwait-view ui_store_view");
}

TEST_F(StorePopups, AnInspectedBoardShowsItsFirstSkinAndClosesOnceThatSkinIsBought) {
    // The board takes 4000 of these, which leaves the 6000 checked below.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 10000);
    Play("tap StoreButton\nwait-view ui_store_view");
    // The product is manta_default, but the popup's item is the board manta, with the skin as a
    // separate choice.
    Inspect("manta_default");
    Play("wait-view ui_non_consumable_inspect_popup_view\nframes 30");
    const Ref<SkinnableItemPurchasePopup> popup = Scene::FindComponent<SkinnableItemPurchasePopup>();
    ASSERT_TRUE(popup && popup->CurrentItem());
    EXPECT_EQ(popup->CurrentItem()->ID(), "manta");
    EXPECT_EQ(popup->SelectedSkin(), popup->CurrentItem()->GetSkinId(0)) << "an empty skin is the first one";
    ASSERT_TRUE(popup->ShownWidget());

    Play("tap Action\nwait-view ui_get_board_view");
    // Ownership is asked from the manager and not from the popup, which is on its way out by now.
    EXPECT_TRUE(AppManagers::Boards().GetBoard("manta")->IsOwned());
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), 6000);
    Play("wait 1\nback\nwait-view ui_store_view");
}

TEST_F(StorePopups, AnotherOutfitLookedAtAndBoughtLeavesTheCharacterPopupOpen) {
    // The payload is filled by hand here, since the test needs a particular character and outfit
    // and no product.
    auto info = New<SkinnableItemPurchasePopupStateInfo>();
    info->Item = AppManagers::Characters().GetCharacter("brisk");
    info->SelectedSkinId = "default";
    UIManager::Navigation().QueueNavigation("ui_non_consumable_inspect_popup_view", info);
    Play("wait-view ui_non_consumable_inspect_popup_view\nframes 30");
    const Ref<SkinnableItemPurchasePopup> popup = Scene::FindComponent<SkinnableItemPurchasePopup>();
    ASSERT_TRUE(popup && popup->ShownWidget());
    // The player looks at the astronaut outfit instead, and buys it with the popup's own button.
    Profile().Wallet->SetCurrency(CurrencyType::UFO, 20);
    for (const Ref<NonConsumableItemSkinButton>& button : popup->ShownWidget()->SkinButtons())
        if (button && button->SkinId() == "astro")
            button->OnButtonSelected();
    // If no button carries the astro skin the loop does nothing, and this assertion stops the test
    // before it buys something else.
    ASSERT_EQ(popup->ShownWidget()->SelectedSkin(), "astro");
    EXPECT_EQ(popup->SelectedSkin(), "default") << "the popup still sells what it was opened for";
    // The Action button follows the outfit being looked at, not the one the popup was opened for,
    // so this buys astro.
    Play("frames 10\ntap Action\nwait-view ui_get_character_view");
    EXPECT_TRUE(AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::FromID("brisk.astro")));
    Play("wait 1\nback\nframes 60");
    // The popup closes only when its own skin is bought. Here that is still default, so it stays
    // after the reward view is left.
    EXPECT_EQ(View(), "ui_non_consumable_inspect_popup_view");
}

TEST_F(StorePopups, MissingEventCoinsArePricedInKeysByTheSeasonsCurveAndPayingBuysTheProductToo) {
    // A season in this test's data: its countdown, and the price of event coins.
    auto season = New<SeasonHunt>(Profile().SeasonHunt);
    season->Data = New<SeasonHuntData>();
    // The slot is set by hand to be running for three days, as the screen shows the season's
    // countdown.
    season->TimeSlot = {.Happening = true, .StartTime = Weekday, .EndTime = Weekday.AddDays(3)};
    AppManagers::SeasonHunt().CurrentSeasonHunt = season;
    const Shared<HuntData> hunts = GameDataManager::Instance().Hunts();
    hunts->SeasonHuntConfiguration = New<SeasonHuntConfigurationData>();
    // The three numbers are the ceiling, the factor before the exponential and the steepness of
    // the price curve worked out below.
    hunts->SeasonHuntConfiguration->KeysToEventCoins = New<CurrencyConversionData>(50.f, 9.f, 0.02f);

    auto product = New<ProductData>();
    product->Id = "season_coins_pack";
    // The price is 150 and the wallet gets 40, so 110 coins are missing. The caller passes that
    // difference; it is not derived from the product here.
    product->Cost = New<Currency>(CurrencyType::EventCoins, 150);
    product->Items.push_back(New<RewardItemData>(RewardType::Currency, "Coins", 2000, 1));
    Profile().Wallet->SetCurrency(CurrencyType::EventCoins, 40);
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 30);
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);

    // A list and not a flag, so that a second answer would be noticed: the test ends with exactly
    // one true.
    std::vector<bool> answers;
    NotEnoughCurrencySystem& offers = *SystemProvider::Instance()->GetSystem<NotEnoughCurrencySystem>();
    // The callback closes the screen itself after noting the answer. It holds `offers` and
    // `answers` by reference, so both must outlive the screen.
    offers.ShowWithProduct(CurrencyType::EventCoins, 110, product, [&](bool bought) {
        answers.push_back(bought);
        offers.Dismiss(true);
    });
    Play("wait-view ui_not_enough_event_coins_view\nexpect-text 110 event coins needed");
    const Ref<NotEnoughEventCoinsSlice> screen = Scene::FindComponent<NotEnoughEventCoinsSlice>();
    EXPECT_EQ(screen->MissingEventCoins(), 110);
    // With 110 coins e^(-2.2) is about 0.111, so the divisor is about 1.997 and the price about
    // 25.03, which rounds up to 26 keys.
    EXPECT_EQ(screen->KeyCost(), 26) << "ceil(50 / (1 + 9 e^(-0.02 * 110)))";

    Play("tap BuyButton\nwait-view ui_get_single_reward_view");
    // 30 keys less the 26 for the missing coins.
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 4);
    // The 110 bought coins join the 40 in the wallet and the product's price of 150 is taken at
    // once, which leaves nothing.
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::EventCoins), 0);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 2000);
    Play("wait 1.5\ntap OkButton\nwait-view ui_main_menu_view");
    EXPECT_EQ(answers, std::vector<bool>{true});

    // A character that the season sells stands in the screen's 3D preview.
    product->Id = "season_character";
    product->ProductType = ProductType::Character;
    // The item list is replaced, not extended, so the coins of the first part are gone and the
    // character is the only item.
    product->Items = {New<RewardItemData>(RewardType::Character, "nimble", 1, 1)};
    // The product still costs 150 and the wallet is now empty, so the whole price is missing this
    // time.
    offers.ShowWithProduct(CurrencyType::EventCoins, 150, product, [&](bool) { offers.Dismiss(true); });
    Play("wait-view ui_not_enough_event_coins_view");
    const Ref<NotEnoughEventCoinsSlice> characterScreen = Scene::FindComponent<NotEnoughEventCoinsSlice>();
    ASSERT_TRUE(characterScreen);
    // Inactive children are searched too, so a preview that was left switched off is found and
    // fails the check on its state.
    const Ref<MeshCharacterPreview> preview = characterScreen->GetComponentInChildren<MeshCharacterPreview>(true);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->Owner().ActiveSelf());
    const Ref<CharacterRenderImage> model = preview->GetComponent<CharacterRenderImage>();
    ASSERT_TRUE(model);
    // Models load over several frames. The loop waits for at most 60 * 5 = 300 frames, and the
    // comparison after it fails if the character has not arrived.
    for (int waits = 0; waits < 60 && model->IsLoading(); ++waits)
        Play("frames 5");
    EXPECT_EQ(model->CurrentCharacter().Character, "nimble");
    const Ref<RenderImage> picture = model->GetComponentInChildren<RenderImage>();
    ASSERT_TRUE(picture && picture->GetCamera());
    EXPECT_EQ(picture->GetCamera()->Owner().Name(), "PreviewCamera");
    // Compares addresses: the picture has to show this very model, not another one of the same
    // character.
    EXPECT_EQ(picture->Target().Get(), &model->Character()->Owner());
    Play("back\nwait-view ui_main_menu_view");
}

} // namespace
} // namespace VORN::Tarnox
