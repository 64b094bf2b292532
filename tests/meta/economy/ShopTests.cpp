/*
 * Runs purchases, promotions, rewards and the ownership of characters and boards against a test
 * profile with altered game data. Change alters parts of the data, as a rule before Start; the
 * tests then set balances, buy through the shop and compare the wallet, the profile and the
 * managers. The steps of a test share that profile and the managers behind AppManagers, so their
 * order matters. Promotions are resolved in passes of DataProcessor::ProcessData, which a test
 * calls where it needs a fresh pass.
 */
#include "content/gamedata/GameDataManager.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "game_support/MetaTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/DataProcessor.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/crew/CharacterData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/ShopModel.h"
#include "records/economy/WalletModel.h"
#include "records/powers/UpgradesModel.h"
#include "runner/session/CoreRunnerManager.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

namespace {

using enum PurchaseStatus;

class Shop : public MetaTest {
protected:
    // Looks the product up afresh at each call, so price and id follow the promotions of the
    // moment: during a replacement sale, asking for coins_small yields coins_large.
    static Shared<ProductData> Product(std::string_view id) {
        return GameDataManager::Instance().Products()->GetProduct(id);
    }
    int Coins() const { return Profile->Wallet->GetCurrency(CurrencyType::Coins); }
    void SetCoins(int coins) const { Profile->Wallet->SetCurrency(CurrencyType::Coins, coins); }
    // The outcome arrives through the callback, not the task. Status must still be None when
    // TryPurchaseProduct returns, which shows that the callback has not run yet; Await then drives
    // the purchase to its end. The callback writes to a local by reference, so the Await has to
    // come before the return.
    static PurchaseEventData Buy(std::string_view id) {
        PurchaseEventData result;
        const Task<> purchase = AppManagers::Shop().TryPurchaseProduct(
            Product(id), [&](const PurchaseEventData& outcome) { result = outcome; });
        EXPECT_EQ(result.Status, None) << "called back at once";
        Await(purchase);
        return result;
    }
    // The text is pasted between the promotion's id and its closing brace, so it must be a list of
    // JSON members without outer braces or a trailing comma. The adHocPromotions entry is what
    // gives the promotion its time slot.
    void Promote(const std::string& promotion, const std::string& slot = "daily") {
        Change("promotions", R"({"promotions": [{"id": "p", )" + promotion +
                                 R"(}], "userCateredPromotions": [], "adHocPromotions": [{"id": "p", "timeSlot": ")" +
                                 slot + R"("}]})");
    }
    // A promotion of a capped pack and a character the player lacks, in that order or the other; the pack is bought up
    // to its cap. Says whether the promotion then counts as owned.
    bool OwnedOnceThePackIsAtItsCap(bool capFirst) {
        const std::string capped = R"({"productID": "hoverboard_single", "purchaseCap": 1})";
        const std::string character = R"({"productID": "manta_default"})";
        Promote(R"("productSales": [)" + (capFirst ? capped + ", " + character : character + ", " + capped) + "]");
        Start();
        SetCoins(9000);
        EXPECT_FALSE(ShopManager::ArePromotionProductsOwned("p"));
        EXPECT_EQ(Buy("hoverboard_single").Status, Success);
        DataProcessor::ProcessData();
        return ShopManager::ArePromotionProductsOwned("p");
    }
};

TEST_F(Shop, TakesExactlyThePriceOrNothing) {
    Start();
    SetCoins(499);
    const PurchaseEventData refused = Buy("magnet_level_1");
    EXPECT_EQ(refused.Status, InsufficientFunds);
    EXPECT_EQ(refused.MissingCurrency, Currency(CurrencyType::Coins, 1));
    EXPECT_EQ(Coins(), 499);

    SetCoins(500);
    EXPECT_EQ(Buy("magnet_level_1").Status, Success);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Profile->Upgrades->GetPowerupLevel("magnet"), 1);
    EXPECT_EQ(RewardsManager::GetPurchasablePowerupUpgrades()[2]->Id, "magnet_level_2");
    // The balance is 0 here, yet the answer is AlreadyPurchased and not InsufficientFunds:
    // ownership is judged ahead of money.
    EXPECT_EQ(Buy("magnet_level_1").Status, AlreadyPurchased);
}

TEST_F(Shop, NoFailureKeepsTheMoney) {
    Change("products", R"({"products": {"nimble": {"items": [{"type": "Character", "id": "nimble.unknown"}]}}})");
    Start();
    SetCoins(9000);
    EXPECT_EQ(Buy("nimble").Status, Error);
    EXPECT_EQ(Buy("no_such_product").Error, &PurchaseError::ProductNotFound);
    EXPECT_EQ(Coins(), 9000);

    // Unlike the failures above, this exception comes from a listener that is merely told of a
    // change in the wallet. It counts as one expected error, but the purchase still succeeds and
    // the board is delivered.
    Profile->Wallet->OnCurrencyUpdated.Add([] { throw IOException("a broken listener"); });
    ExpectedErrors = 1;
    EXPECT_EQ(Buy("manta_default").Status, Success);
    EXPECT_TRUE(AppManagers::Boards().IsOwned("manta"));
}

TEST_F(Shop, AnActThatBreaksOffGivesThePriceBack) {
    Start();
    SetCoins(300);
    Profile->Wallet->AddCurrency(CurrencyType::EventCoins, 40, RewardOrigin::Run, 1234);
    bool acted = false;
    const auto act = [&] { acted = true; };
    const auto broken = [] { throw IOException("a grant that cannot finish"); };
    ShopManager& shop = AppManagers::Shop();

    EXPECT_EQ(shop.Pay({.Price = {CurrencyType::Coins, 100}, .CanHappen = [] { return false; }, .Act = act}).Error,
              &PurchaseError::Unavailable);
    EXPECT_EQ(shop.Pay({.Price = {CurrencyType::None, 5}, .Act = act}).Status, Success) << "an ad cost is not charged";
    EXPECT_TRUE(acted);

    ExpectedErrors = 2;
    const PurchaseEventData failed = shop.Pay({.Price = {CurrencyType::Coins, 100}, .Act = broken});
    EXPECT_EQ(failed.Status, Error);
    EXPECT_EQ(failed.Error, &PurchaseError::ActFailed);
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(shop.Pay({.Price = {CurrencyType::EventCoins, 15}, .Act = broken}).Error, &PurchaseError::ActFailed);
    // 40 - 15 + 15 gives 40 again, and the expiry must still be 1234: a refund that added the
    // coins under a new expiry would fail here.
    EXPECT_EQ(Profile->Wallet->Currencies.ValueOr(CurrencyType::EventCoins).Value, 40);
    EXPECT_EQ(Profile->Wallet->Currencies.ValueOr(CurrencyType::EventCoins).ExpirationValue, 1234);
}

TEST_F(Shop, AnItemThatCannotBeGrantedRefundsTheWholeProduct) {
    // The product can be bought once, so the refund must undo the ownership too; otherwise the
    // second attempt would end in AlreadyPurchased.
    Change("products",
           R"({"products": {"manta_pack": {"id": "manta_pack", "cost": {"currencyType": "Keys", "value": 20},
        "canOnlyBeBoughtOnce": true, "items": [{"type": "Hoverboard", "id": "manta"}]}}})");
    Start();
    Profile->Wallet->SetCurrency(CurrencyType::Keys, 30);
    bool broken = true;
    // Captures the flag by reference, so that clearing it later mends this same listener. Unlike
    // an exception from OnCurrencyUpdated, one from here fails the act and brings the 20 keys
    // back.
    AppManagers::Rewards().OnNonConsumableAdded.Add([&] {
        if (broken)
            throw IOException("the board's keeper failed");
    });
    ExpectedErrors = 1;
    EXPECT_EQ(Buy("manta_pack").Error, &PurchaseError::ActFailed);
    EXPECT_EQ(Profile->Wallet->GetCurrency(CurrencyType::Keys), 30);
    EXPECT_FALSE(Profile->Wallet->OwnsProduct("manta_pack")) << "a refunded product can be bought again";

    broken = false;
    EXPECT_EQ(Buy("manta_pack").Status, Success);
    EXPECT_EQ(Profile->Wallet->GetCurrency(CurrencyType::Keys), 10);
    EXPECT_TRUE(Profile->Wallet->OwnsProduct("manta_pack"));
}

TEST_F(Shop, WalletSaturatesIgnoresNegativeAmountsAndKeepsItsStoredForm) {
    WalletModel wallet;
    // INT32_MAX + 5 would overflow; the amount stays at 2147483647 instead. Taking away -7 must
    // not add 7, so the event coins stay at 3.
    wallet.AddCurrency(CurrencyType::Coins, INT32_MAX, RewardOrigin::Run);
    wallet.AddCurrency(CurrencyType::Coins, 5, RewardOrigin::Run);
    wallet.AddCurrency(CurrencyType::EventCoins, 3, RewardOrigin::Run, 1000);
    wallet.RemoveCurrency(CurrencyType::EventCoins, -7);
    EXPECT_TRUE(wallet.HasExpired(CurrencyType::EventCoins));
    // Stored wallets use the numbers of the currencies as keys, 1 for Coins and 6 for EventCoins,
    // so renumbering the enum would change what saved data means. The coins have no expiry, and
    // its fields are left out.
    EXPECT_THAT(
        JsonApi::Serialize(wallet),
        testing::HasSubstr(
            R"("currencies":{"1":{"value":2147483647},"6":{"value":3,"expirationValue":1000,"expirationType":1}})"));
}

TEST_F(Shop, RewardsThatCannotArriveAreNotAvailable) {
    Start();
    const struct {
        RewardItemData Reward;
        bool IsAvailable;
    } cases[] = {
        {{RewardType::Currency, "Coins", 5}, true},
        {{RewardType::Currency, "EventCoins", 5}, false}, // no season hunt is on
        {{RewardType::City, "atlantis"}, false},
    };
    for (const auto& [reward, isAvailable] : cases)
        EXPECT_EQ(RewardsManager::IsRewardAvailable(reward), isAvailable) << reward.ID;
}

TEST_F(Shop, SaleEndsWithItsSlotAndAProductSaleBeatsAGroupSale) {
    Change("products", R"({"products": {"hoverboard_single": {"cost": {"value": 75}}}})");
    // 14400 seconds are 4 hours, so the slot runs from 10:00 to 14:00; the two clock settings
    // below lie just inside and just outside its end.
    Change("scheduler", R"({"timeSlots": [{"id": "once", "startTime": "2025-01-06T10:00:00Z", "duration": 14400}]})");
    Promote(
        R"("productSales": [{"productGroupID": "single_use_boosts", "discountPercentage": 0.25}, {"productID": "hoverboard_single", "discountPercentage": 0.5}, {"productID": "coins_small", "replacementProduct": "coins_large"}])",
        "once");
    Start();
    DataProcessor::ProcessData();
    SetTime("2025-01-06T13:59:58");
    // Half of 75 is 37.5, cut to 37. The 25% of the group sale would give 56, so the product's own
    // sale wins although the group sale is listed first. headstart_single is reached by the group
    // sale alone, and 200 is its price with that discount.
    EXPECT_EQ(Product("hoverboard_single")->Cost->Value, 37);
    EXPECT_EQ(Product("headstart_single")->Cost->Value, 200);
    EXPECT_EQ(Product("coins_small")->Id, "coins_large");

    SetTime("2025-01-06T14:00:01");
    // No ProcessData is called after the clock moves: price, replacement and membership must fall
    // back without it once the slot is over.
    EXPECT_EQ(Product("hoverboard_single")->Cost->Value, 75);
    EXPECT_EQ(Product("coins_small")->Id, "coins_small");
    EXPECT_FALSE(AppManagers::Shop().IsPromotionProduct("hoverboard_single"));
}

TEST_F(Shop, AGameDataStepAddedTwiceRunsOnceEachPassAndAGoneOneIsSkipped) {
    struct CountingStep final : Trackable, IGameDataStep {
        void ApplyGameData() override { ++Runs; }
        int Runs = 0;
    };
    Start();
    {
        CountingStep step;
        DataProcessor::AddStep(step);
        DataProcessor::AddStep(step);
        DataProcessor::ProcessData();
        EXPECT_EQ(step.Runs, 1);
    }
    // The step was destroyed at the end of the block without being removed by hand. This pass has
    // to skip it; completing is the whole check.
    DataProcessor::ProcessData();
}

TEST_F(Shop, PurchaseCapHoldsUntilTheNextOccurrence) {
    Promote(R"("type": "Recurring", "productSales": [{"productID": "hoverboard_single", "purchaseCap": 2}])");
    Start();
    SetCoins(9000);
    EXPECT_EQ(Buy("hoverboard_single").Status, Success);
    // A pass between two purchases must not reset the count: the next purchase is the second of 2,
    // and the third is refused as over the cap.
    DataProcessor::ProcessData();
    EXPECT_EQ(Buy("hoverboard_single").Status, Success);
    EXPECT_EQ(Buy("hoverboard_single").Status, AlreadyPurchased);
    EXPECT_TRUE(ShopManager::ArePromotionProductsOwned("p"));

    SetTime("2025-01-07T00:00:01");
    EXPECT_EQ(Buy("hoverboard_single").Status, Success);
}

TEST_F(Shop, GameDataWithoutPromotionsForgetsNoStoredPromotionNorItsCount) {
    Promote(R"("type": "Recurring", "productSales": [{"productID": "hoverboard_single", "purchaseCap": 2}])");
    Start();
    SetCoins(9000);
    EXPECT_EQ(Buy("hoverboard_single").Status, Success);
    // The promotion vanishes from the data after one purchase. The profile must keep both its
    // record and the count of 1, or the cap would start afresh if the promotion came back.
    Change("promotions", R"({"promotions": [], "userCateredPromotions": [], "adHocPromotions": []})");
    DataProcessor::ProcessData();
    ASSERT_TRUE(Profile->Shop->GetResolvedPromotion("p"));
    EXPECT_EQ(
        Profile->Shop->GetPurchaseCount("p", *GameDataManager::Instance().Products()->GetProduct("hoverboard_single")),
        1);
}

TEST_F(Shop, APackAtItsCapEndsThePromotionWhateverFollowsIt) {
    // manta_default, listed after the pack, is not bought, yet the promotion counts as owned: the
    // order of the sales matters, and a pack at its cap closes off what follows it.
    EXPECT_TRUE(OwnedOnceThePackIsAtItsCap(true));
}

TEST_F(Shop, APackAtItsCapLeavesWhatComesBeforeItToBuy) {
    EXPECT_FALSE(OwnedOnceThePackIsAtItsCap(false));
}

TEST_F(Shop, RandomOfferStaysForItsFrequencyAndEndsWhenAllIsOwned) {
    Change(
        "promotions",
        R"({"adHocPromotions": [{"id": "no_data", "timeSlot": "daily"}], "userCateredPromotions": [{"id": "p", "timeSlot": "weekly", "offerFrequency": 3600}],
        "promotions": [{"id": "p", "type": "RandomNotOwned", "productSales": [{"productID": "nimble", "weight": 1}, {"productID": "gone", "weight": 1}, {"productID": "manta_default", "weight": 1}]}]})");
    Start();
    // Moves the clock, runs a pass and reads the offer that results. The id is returned by value,
    // so the first and second offers can be compared after later passes have changed the
    // promotion.
    const auto offerAt = [&](std::string_view time) {
        SetTime(time);
        DataProcessor::ProcessData();
        const auto& products = ShopManager::GetPromotionData("p")->ProductsData;
        return products.empty() ? "" : products[0]->Id;
    };
    const std::string first = offerAt("2025-01-06T12:00");
    // offerFrequency is 3600 seconds and its last instant still belongs to the offer: at 13:00
    // sharp the first one stands, a second later another is drawn, which must differ.
    EXPECT_EQ(offerAt("2025-01-06T13:00"), first);
    const std::string second = offerAt("2025-01-06T13:00:01");
    EXPECT_NE(second, first);
    EXPECT_EQ(offerAt("2025-01-06T13:30"), second);

    SetCoins(9000);
    Buy(first);
    Buy(second);
    // Both nimble and manta_default are owned by now. Although the entry "gone" was not bought, it
    // does not keep the promotion open.
    EXPECT_EQ(offerAt("2025-01-06T15:00"), "");
    EXPECT_TRUE(ShopManager::ArePromotionProductsOwned("p"));
}

TEST_F(Shop, DrawingARandomOfferLeavesTheSharedSequenceAsItWas) {
    // An offer lasts 60 seconds and the times below are 2 minutes apart, so each pass has to draw
    // anew; with a longer frequency the later rounds would prove nothing.
    Change(
        "promotions",
        R"({"adHocPromotions": [], "userCateredPromotions": [{"id": "p", "timeSlot": "weekly", "offerFrequency": 60}],
        "promotions": [{"id": "p", "type": "RandomNotOwned", "productSales": [{"productID": "tempo", "weight": 1}, {"productID": "frost", "weight": 1}, {"productID": "riff", "weight": 1}]}]})");
    Start();
    const auto nextDraws = [] {
        VornRandom& shared = VornRandomContainer::Instance().Random;
        return std::vector{shared.NextUint(), shared.NextUint(), shared.NextUint()};
    };
    VornRandomContainer::Instance().Random = VornRandom(7);
    const auto undisturbed = nextDraws();
    for (const char* time : {"2025-01-06T12:00", "2025-01-06T12:02", "2025-01-06T12:04"}) {
        // Back to the same seed before each pass: if drawing the offer took even one number from
        // the shared generator, the three that follow would be shifted against undisturbed.
        VornRandomContainer::Instance().Random = VornRandom(7);
        SetTime(time);
        DataProcessor::ProcessData();
        ASSERT_EQ(ShopManager::GetPromotionData("p")->ProductsData.size(), 1u) << "drew an offer at " << time;
        EXPECT_EQ(nextDraws(), undisturbed) << time;
    }
}

// The shop forgets the last pass's promotions before the first is resolved and learns each in turn, so the start-up
// pass too knows "a" when it asks for "b" that no promotion of a's group is left to buy.
TEST_F(Shop, APromotionsRequirementsSeeThePromotionsResolvedBeforeItInTheSamePass) {
    Change("promotions", R"({"userCateredPromotions": [],
        "adHocPromotions": [{"id": "a", "timeSlot": "daily", "promotionGroupId": "g"}, {"id": "b", "timeSlot": "daily"}],
        "promotions": [{"id": "a", "productSales": [{"productID": "nimble"}],
                        "shopWidgets": [{"callToActionType": "PurchaseOrView", "widget": "widget_singleItemSlots"}]},
                       {"id": "b", "productSales": [{"productID": "tempo"}],
                        "requirements": {"data": [{"type": "NoPromotionsInGroup", "value": "g"}]}}]})");
    Start();
    const auto resolved = [] {
        std::vector<std::string> ids;
        for (const auto& promotion : AppManagers::Shop().ResolvedPromotions)
            ids.push_back(promotion->ID);
        return ids;
    };
    EXPECT_EQ(resolved(), std::vector<std::string>{"a"});
    EXPECT_TRUE(AppManagers::Shop().IsPromotionProduct("nimble"));
    EXPECT_FALSE(AppManagers::Shop().IsPromotionProduct("tempo"));

    SetCoins(9000);
    EXPECT_EQ(Buy("nimble").Status, Success);
    DataProcessor::ProcessData();
    // a is still resolved after its product is bought; it just stops counting against b. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(resolved(), (std::vector<std::string>{"a", "b"})) << "Nothing of a is left to buy";
    EXPECT_TRUE(AppManagers::Shop().IsPromotionProduct("tempo"));
}

// What the player owns is still offered when nothing else is; with no sale of a product that no other promotion shows,
// the draw is over all of the sales.
TEST_F(Shop, RandomNotOnSaleAlwaysOffersASale) {
    Change("promotions", R"({"userCateredPromotions": [],
        "adHocPromotions": [{"id": "owned", "timeSlot": "daily"}, {"id": "group", "timeSlot": "daily"}],
        "promotions": [{"id": "owned", "type": "RandomNotOnSale", "productSales": [{"productID": "brisk"}]},
                       {"id": "group", "type": "RandomNotOnSale",
                        "productSales": [{"productGroupID": "single_use_boosts", "discountPercentage": 0.25}]}]})");
    Start();
    ASSERT_TRUE(AppManagers::Shop().IsProductOwned(*Product("brisk")));
    const auto& offered = ShopManager::GetPromotionData("owned")->ProductsData;
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->Id, "brisk");
    EXPECT_EQ(Product("headstart_single")->Cost->Value, 200) << "The only sale, on a group, was drawn";
    EXPECT_TRUE(Profile->Shop->GetResolvedPromotion("group"));
}

TEST_F(Shop, FreeBoxComesBackAfterItsWait) {
    Start();
    EXPECT_TRUE(ShopManager::IsFreeLootBoxAvailable());
    ShopManager::HandleCollectFreeLootBox();
    SetTime("2025-01-06T15:59:59.6");
    // 0.4 seconds are left, and they are reported as 1: rounding up keeps the countdown from
    // showing 0 before the wait is over. At 16:00 sharp the box is ready.
    EXPECT_EQ(ShopManager::GetTimeToNextFreeLootBox(), 1);
    SetTime("2025-01-06T16:00");
    EXPECT_TRUE(ShopManager::IsFreeLootBoxAvailable());
}

class Crew : public Shop {
protected:
    // A trial for a single run, which also selects the outfit. An id without an outfit means the
    // default one: "nimble" ends up as nimble.default.
    void TryOn(std::string_view id) {
        Characters.TryCharacter(CharacterOutfitIdentifier::FromID(id), RewardOrigin::TryAnItem, ExpirationType::Runs,
                                1);
    }
    static std::string Selected() { return CharactersManager::SelectedCharacter().ToString(); }

    CharactersManager& Characters = AppManagers::Characters();
};

TEST(CharacterData, MadeFromIdsHasEveryOutfitAndTheDefaultFirst) {
    using Ids = std::vector<std::string>;
    for (const Ids& given : {Ids{"astro", "default", "ninja"}, Ids{"astro", "ninja"}}) {
        const Shared<CharacterData> character = CharacterData::CreateCharacterDataFromID("brisk", given, 1);
        Ids made;
        for (const auto& outfit : character->Outfits)
            made.push_back(outfit->ID);
        EXPECT_EQ(made, (Ids{"default", "astro", "ninja"}));
    }
}

TEST_F(Crew, NewProfileHasTheStartersAndSeesTheRestByPriority) {
    Change("characters", R"({"characters": {"riff": {"priority": 1000}}})");
    Start();
    EXPECT_EQ(Selected(), "brisk.default");
    EXPECT_TRUE(Characters.IsOwned("brisk"));
    EXPECT_EQ(AppManagers::Boards().GetSelectedBoard()->ID(), "default");
    EXPECT_TRUE(AppManagers::Boards().IsOwned("default"));
    EXPECT_EQ(Characters.GetAvailableCharacters().front()->ID(), "riff");
    EXPECT_EQ(Characters.GetCharacter("nimble")->Availability, ItemAvailability::ProductGroup);
}

TEST_F(Crew, TrialEndsWithItsRunAndCanBeBoughtAfterwards) {
    Start();
    TryOn("nimble.default");
    EXPECT_EQ(Selected(), "nimble.default");
    // Uses up the one run of the trial. The selection then has to leave the character that is no
    // longer held and go back to the starter.
    Profile->ConsumeExpirable();
    EXPECT_EQ(Selected(), "brisk.default");
    EXPECT_FALSE(Characters.IsOwned("nimble.default"));

    TryOn("brisk.astro");
    Profile->ConsumeExpirable();
    EXPECT_EQ(Selected(), "brisk.astro") << "A new outfit of a character already held is kept for good";
    EXPECT_TRUE(Profile->Characters->OwnsForGood(CharacterOutfitIdentifier::FromID("brisk.astro")));
    SetCoins(5000);
    EXPECT_EQ(Buy("nimble").Status, Success);
    EXPECT_TRUE(Profile->Characters->OwnsForGood(CharacterOutfitIdentifier::FromID("nimble")));
}

TEST_F(Crew, TrialThatIsBoughtOrWonMeanwhileStays) {
    Start();
    SetCoins(5000);
    TryOn("nimble");
    // A trial does not count as a purchase, so buying goes through, and from then on the end of
    // the run has nothing to take back.
    EXPECT_EQ(Buy("nimble").Status, Success);
    Profile->ConsumeExpirable();
    EXPECT_EQ(Selected(), "nimble.default");

    TryOn("brisk.astro");
    AppManagers::Rewards().AddReward(
        RewardsManager::GetAvailableReward({New<RewardItemData>(RewardType::Character, "brisk.astro"), nullptr}),
        RewardOrigin::Calendar);
    Profile->ConsumeExpirable();
    EXPECT_EQ(Selected(), "brisk.astro");
}

TEST_F(Crew, WhatIsWonDuringARunIsOwnedButNotSelected) {
    Start();
    AppManagers::CoreRunner().IsInActiveRun = true;
    AppManagers::Rewards().AddRewardsToWallet({New<RewardItemData>(RewardType::Character, "mellow"),
                                               New<RewardItemData>(RewardType::Hoverboard, "manta.glider")},
                                              RewardOrigin::Pickup);
    EXPECT_TRUE(Characters.IsOwned("mellow"));
    EXPECT_EQ(Selected(), "brisk.default");
    EXPECT_EQ(BoardsManager::SelectedBoard(), "default");
    // The selected board stays default, but winning manta.glider still changes the manta board
    // itself: the last of its selected powers is now SmoothDrift.
    EXPECT_EQ(AppManagers::Boards().GetBoard("manta")->GetSelectedPowers().back().PowerType,
              HoverboardPowerType::SmoothDrift);
}

TEST_F(Crew, TokensUnlockTheirCharacterAndThenGiveWayToTheFallback) {
    Start();
    // No fallback is named here. While frost is locked the hats are handed out as they are; once
    // it is unlocked the same reward turns into 150 coins for 15 hats.
    const RewardWithFallback hats{New<RewardItemData>(RewardType::Currency, "Hat", 15), nullptr};
    AppManagers::Rewards().AddReward(RewardsManager::GetAvailableReward(hats), RewardOrigin::Box);
    std::string unlocked;
    Characters.TryUnlockTokenCharacter(CurrencyType::Hat,
                                       [&](const CharacterOutfitIdentifier& id) { unlocked = id.ToString(); });
    RunFrames(2);
    EXPECT_EQ(unlocked, "frost.default");
    EXPECT_EQ(*RewardsManager::GetAvailableReward(hats), RewardItemData(RewardType::Currency, "Coins", 150));
}

TEST_F(Crew, OnlyAFacebookSignInWhereSocialRewardsAreAllowedGrantsItsCharacterAndOnlyOnce) {
    Profile->DataConsent->SetAge(30); // old enough for Facebook, whose character is then listed
    Start();
    // The order matters. Both refusals come before the reward has been given, so they are due to
    // provider and region; the last case repeats the paid one and must give nothing.
    const struct {
        std::string_view Provider;
        std::string Region;
        bool Grants;
    } cases[] = {
        {"apple", "us", false}, {"facebook", "de", false}, {"facebook", "us", true}, {"facebook", "us", false}};
    for (const auto& [provider, region, grants] : cases) {
        Profile->DataConsent->Region = region;
        const int coins = Coins();
        AppManagers::Rewards().GiveSocialProviderRewards(provider);
        EXPECT_EQ(Coins() - coins, grants ? 2500 : 0) << provider << " in " << region;
    }
    EXPECT_TRUE(Characters.IsOwned("mellow"));
}

} // namespace

} // namespace VORN::Tarnox
