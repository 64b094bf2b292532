/*
 * Checks when each rewarded popup may be offered, by calling Validate on its requirement after
 * setting the clock, the profile or the popup data. The fixture sets a fixed time, optionally
 * replaces the popup data, starts the game and then prepares the ads. Validate is more than a
 * question: it can start a clock, cross off products, note the popup that passed or reset a stale
 * index, so the order of calls within a test matters.
 */
#include "content/gamedata/GameDataManager.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "game_support/MetaTest.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/economy/CustomPopupRequirementBuyTrialItem.h"
#include "meta/economy/CustomPopupRequirementOfflineEarnings.h"
#include "meta/economy/CustomPopupRequirementSurpriseGift.h"
#include "meta/economy/CustomPopupRequirementTimedRiches.h"
#include "meta/economy/CustomPopupRequirementTryItems.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/RewardedPopupDataCollection.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/WalletModel.h"
#include "records/profile/UserStatsModel.h"
#include "services/ads/AdManager.h"

namespace VORN::Tarnox {
namespace {

using enum PopupPlacement;

class RewardedPopupConditions : public MetaTest {
protected:
    void Begin(std::string_view popups = {}) {
        // Time and data are set before Start, so that the started profile and managers see them
        // from the beginning.
        SetTime("2026-03-02T08:00");
        if (!popups.empty())
            Change("rewardedPopups", popups);
        Start();
        // The reset is a static call, so views counted by an earlier test do not reach this one.
        AdPlacementsManager::ResetAdPlacementsCap();
        Ads::AdManager::Instance().Initialize({}, {.UserId = "u", .Age = 30}, false);
    }

    RewardedPopupModel& Model() { return *Profile->RewardedPopups; }
    // Gives a reference into the saved state, created if needed, so tests can change what counts
    // as offered.
    std::vector<std::string>& Offered() { return Model().GetOrCreateTryItemState("tryCharacter")->LastOfferedProducts; }
};

TEST_F(RewardedPopupConditions, OfflineEarningsStartTheClockThenPayEachWholeStepUpToTheCap) {
    Begin();
    CustomPopupRequirementOfflineEarnings offline;
    EXPECT_FALSE(offline.Validate(Pre)) << "the first test only starts the clock";
    const auto data = GameDataManager::Instance().RewardedPopups()->OfflineEarningsPopup;
    struct Case {
        const char* Time;
        int Coins;
    };
    // The times count from the start at 08:00: 1 h 59 min pays nothing, 7 h 54 min pays 150 and 20
    // h pays 400. The popup is eligible exactly when there is something to pay.
    for (const Case& c : {Case{"2026-03-02T09:59", 0}, Case{"2026-03-02T15:54", 150}, Case{"2026-03-03T04:00", 400}}) {
        SetTime(c.Time);
        EXPECT_EQ(CustomPopupRequirementOfflineEarnings::GetOfflineEarnings(*data), c.Coins) << c.Time;
        EXPECT_EQ(offline.Validate(Pre), c.Coins > 0) << c.Time;
    }
    // This is a day before the clock was started, so the elapsed time is negative.
    SetTime("2026-03-01T08:00");
    EXPECT_FALSE(offline.Validate(Pre)) << "a clock set back earns nothing";
}

TEST_F(RewardedPopupConditions, AnUnresolvedPrizeMakesAPopupIneligibleButTheGamesOwnViewCountsDoNot) {
    Begin(R"({"surpriseGiftPopup": {"lootBoxType": "no_such_box"}})");
    CustomPopupRequirementTimedRiches riches;
    CustomPopupRequirementSurpriseGift gift;
    EXPECT_FALSE(gift.Validate(Pre)) << "its box does not exist";

    // Only the ad library caps a popup's video: the placement's own daily and session counts are not asked.
    const auto placement = AppManagers::AdPlacements().GetAdPlacementData({"timedRiches"});
    ASSERT_TRUE(placement);
    // One view more than the daily cap, so the placement is capped for certain.
    for (int view = 0; view < placement->DailyCap + 1; ++view)
        AppManagers::AdPlacements().NotifyRewardedAdShown(*placement);
    // Without this check the next expectation would prove nothing, as the popup is also valid with
    // an uncapped placement.
    ASSERT_TRUE(AppManagers::AdPlacements().IsAdPlacementCapped(placement));
    EXPECT_TRUE(riches.Validate(Pre)) << "offered again after its session's video";
}

TEST_F(RewardedPopupConditions, TryItemsOfferOnlyCatalogueCharactersNotOwnedOrOfferedYet) {
    Begin(R"({"tryItemPopups": [{"id": "tryCharacter", "viewId": "v", "adPlacementId": "tryItem",
              "minRunsCooldown": 3, "maxRunsCooldown": 6, "itemExpirationType": "Runs", "itemExpirationValue": 1,
              "availableProducts": [{"referenceProductId": "nimble", "productsId": "nimble", "weight": 1},
                                    {"referenceProductId": "x", "productsId": "coins_small", "weight": 1},
                                    {"referenceProductId": "tempo", "productsId": "tempo", "weight": 1}]}]})");
    CustomPopupRequirementTryItems tries;
    EXPECT_TRUE(tries.Validate(Pre));
    // The passed popup is static and belongs to the latest Validate, so it has to be read before
    // another one runs.
    ASSERT_TRUE(CustomPopupRequirementTryItems::PassedPopup());
    EXPECT_EQ(CustomPopupRequirementTryItems::PassedPopup()->ID, "tryCharacter");
    // Validate itself writes the pack into the offered list, which takes it out of later draws.
    EXPECT_EQ(Offered(), std::vector<std::string>{"coins_small"}) << "a pack is never drawn";

    // With nimble and the pack crossed off, tempo is the sole candidate, so the weighted draw
    // below has a certain result.
    Offered().push_back("nimble");
    EXPECT_TRUE(tries.Validate(Pre)) << "tempo is left";
    EXPECT_EQ(CustomPopupRequirementTryItems::PassedPopup()->GetNextProductId(Offered()), "tempo");

    // One run ahead of the runs played so far, so the popup is still waiting.
    Model().GetOrCreateTryItemState("tryCharacter")->MinRunToShow = Profile->Stats->TotalRuns + 1;
    EXPECT_FALSE(tries.Validate(Pre)) << "cooling down";
    SetTime("2026-03-03T08:00");
    EXPECT_TRUE(tries.Validate(Pre)) << "a day later the states start again";

    // With all three products crossed off there is nothing to draw. Validate then fails and also
    // clears the popup that passed before.
    Offered() = {"nimble", "coins_small", "tempo"};
    EXPECT_FALSE(tries.Validate(Pre));
    EXPECT_FALSE(CustomPopupRequirementTryItems::PassedPopup());
}

TEST_F(RewardedPopupConditions, ATryItemTestLeavesTheLootRollsSequenceAlone) {
    // Two eligible popups with one product each, so that Validate has a pick to make.
    Begin(R"({"tryItemPopups": [
        {"id": "a", "viewId": "v", "adPlacementId": "", "minRunsCooldown": 3, "maxRunsCooldown": 6,
         "itemExpirationType": "Runs", "itemExpirationValue": 1,
         "availableProducts": [{"referenceProductId": "nimble", "productsId": "nimble", "weight": 1}]},
        {"id": "b", "viewId": "v", "adPlacementId": "", "minRunsCooldown": 3, "maxRunsCooldown": 6,
         "itemExpirationType": "Runs", "itemExpirationValue": 1,
         "availableProducts": [{"referenceProductId": "tempo", "productsId": "tempo", "weight": 1}]}]})");
    VornRandom& loot = VornRandomContainer::Instance().Random;
    // The shared generator is seeded afresh, and a separate one with the same seed tells which
    // number it must give first.
    loot = VornRandom(7);
    const std::uint32_t untouched = VornRandom(7).NextUint();
    CustomPopupRequirementTryItems tries;
    EXPECT_TRUE(tries.Validate(Pre));
    EXPECT_GE(CustomPopupRequirementTryItems::PassedPopup()->GetRandomCooldown(), 3);
    // A single draw from the shared generator by the pick or the cool-down would have moved it on,
    // and the numbers would differ.
    EXPECT_EQ(loot.NextUint(), untouched) << "the pick and the cool-down draw from the engine's source";
}

TEST_F(RewardedPopupConditions, AnEmptyListOfTryItemsIsNeverEligible) {
    Begin(R"({"tryItemPopups": []})");
    CustomPopupRequirementTryItems tries;
    EXPECT_FALSE(tries.Validate(Pre));
}

TEST_F(RewardedPopupConditions, ThePurchaseOfferFollowsAPlayedTrialOfAPopupThatStillExists) {
    Begin();
    CustomPopupRequirementBuyTrialItem buy;
    EXPECT_FALSE(buy.Validate(EndRun));
    // Index 0 is the first popup of the data, whose state is the one named tryCharacter below.
    Model().LastTriedPopupIndex = 0;
    EXPECT_FALSE(buy.Validate(EndRun)) << "the trial has not been played";
    Model().GetOrCreateTryItemState("tryCharacter")->ShouldOfferPurchase = true;
    EXPECT_TRUE(buy.Validate(EndRun));
    // An index past the end of the list must be refused, and Validate also sets it back to -1 so
    // it is not looked up again.
    Model().LastTriedPopupIndex = 3;
    EXPECT_FALSE(buy.Validate(EndRun));
    EXPECT_EQ(Model().LastTriedPopupIndex, -1);
}

} // namespace
} // namespace VORN::Tarnox
