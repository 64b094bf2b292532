/*
 * Feeds the cross-promotion manager shipped or hand-written entries and checks which one it
 * offers, how an entry becomes a state with media and link data, and how often its reward is
 * granted. Custom entries replace the popups data before the game core starts, and connectivity is
 * faked afterwards, because nothing is offered offline. Entries are filtered by connection,
 * placement, caps and time slot, then ordered by priority. Seen records in the profile feed back
 * into the next selection, so steps within a test depend on the ones before them.
 */
#include "game_support/AlwaysOnline.h"
#include "game_support/MetaTest.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/ads/crosspromo/CrossPromoStateInfo.h"
#include "meta/ads/crosspromo/ImageDataAddressable.h"
#include "meta/ads/crosspromo/ImageDataUrl.h"
#include "meta/ads/crosspromo/Utils.h"
#include "meta/ads/crosspromo/VideoDataAddressable.h"
#include "meta/ads/crosspromo/VideoDataUrl.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "records/ads/LinkData.h"
#include "records/economy/RewardedPopupModel.h"
#include "records/economy/WalletModel.h"
#include "records/menus/UISeenModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
namespace {

class CrossPromoPopups : public MetaTest {
protected:
    // The data and the clock are set before Start, so the core comes up with these entries at a
    // fixed moment inside the week that the "weekly" slot needs. Entries are joined as raw JSON
    // text, so callers supply the commas between them.
    void StartWith(const std::string& entries) {
        Change("popups", R"({"crossPromotionPopups": [)" + entries + "]}");
        SetTime("2026-03-04T12:00");
        Start();
        AlwaysOnline::Install();
    }
    static CrossPromoPopupManager& Promotions() { return AppManagers::CrossPromotions(); }
    // Keeps the order in which the manager returns the entries, so an expectation on the result
    // checks ranking as well as membership.
    static std::vector<std::string> Ids(PopupPlacement placement, bool button = false) {
        std::vector<std::string> ids;
        for (const auto& entry : Promotions().GetCrossPromotionsToShow(placement, button))
            ids.push_back(entry->Id);
        return ids;
    }
    // The extra fields go last, and some tests repeat a key there, such as Placements. They depend
    // on the later duplicate winning: "b" below is found under Pre although the default text says
    // Post. With nothing extra, the entry is an uncapped weekly image for Post.
    static std::string Entry(const std::string& id, const std::string& extra) {
        return R"({"type": "CrossPromotion", "viewConfig": "ui_cross_promo_image_popup_view", "Id": ")" + id +
               R"(", "TimeSlot": "weekly", "Placements": ["Post"], "sessionCap": -1, "dailyCap": -1, "totalCap": -1,
               "ExternalImageURL": "https://cdn.tarnox.example/p.png")" +
               (extra.empty() ? "" : ", " + extra) + "}";
    }
};

TEST_F(CrossPromoPopups, ShippedDataOffersKitewakeFirstAndTheButtonOpensBurrowBells) {
    SetTime("2026-03-04T12:00");
    Start();
    // Asked before the connection is faked: the same entry that is refused here is offered a few
    // lines later, so being offline is the sole difference.
    EXPECT_FALSE(Promotions().HasCrossPromotion(PopupPlacement::Post)) << "offline";
    AlwaysOnline::Install();

    const auto kitewake = Promotions().GetCrossPromotionToShow(PopupPlacement::Post);
    ASSERT_TRUE(kitewake);
    EXPECT_EQ(kitewake->Id, "xp_kitewake");
    EXPECT_EQ(kitewake->Placement, PopupPlacement::Post);
    EXPECT_FALSE(Promotions().HasCrossPromotion(PopupPlacement::EndRun));

    // The state gathers what the screen needs from the entry. The tracking data derives from it
    // too: the campaign is the entry id followed by "_weekly", and the placement is the one the
    // entry was picked for.
    const auto info = CrossPromoPopupManager::GetStateInfo(kitewake);
    ASSERT_TRUE(info->IsVideo());
    EXPECT_EQ(info->VideoPreviewImageUrl, "https://cdn.tarnox.example/v1.0/promo/kitewake/preview.png");
    const CrossPromo::CrossPromoData data = info->ToCrossPromoData();
    EXPECT_EQ(data.StoreURL, "https://get.kitewake.example/tarnox");
    EXPECT_EQ(data.ViewAttributionURL, "https://promo.tarnox.example/v1.0/views/xp_kitewake");
    EXPECT_EQ(data.ImpressionData.CampaignId, "xp_kitewake_weekly");
    EXPECT_EQ(data.ImpressionData.Placement, "Post");
    EXPECT_EQ(data.ImpressionData.SourceAppId, "vizuzuzivarov");
    EXPECT_EQ(data.ImpressionData.TargetAppId, "kitewake");

    // Shown once this session, Kitewake gives way to the Burrow Bells poster.
    Profile->UISeen->GetOrCreateCrossPromotionPopupSeenInfo("xp_kitewake")->SetSeenAt(AppCore::Time().ClientTime());
    // One showing uses up Kitewake's session allowance, so it leaves the list altogether instead
    // of moving down it.
    EXPECT_EQ(Ids(PopupPlacement::Post), std::vector<std::string>{"xp_burrowbells"});
    EXPECT_EQ(Ids(PopupPlacement::Pre, true), std::vector<std::string>{"xp_burrowbells_button"});
    EXPECT_TRUE(Promotions().GetEntryById("xp_burrowbells")->IsImage());
    EXPECT_FALSE(Promotions().GetEntryById(""));
}

TEST_F(CrossPromoPopups, PriorityPlacementsAndCapsDecide) {
    // A cap of -1 sets no limit, while 0 blocks an entry from the start. The entries ranked 99
    // each fail for a different reason when Post is asked for: a zero daily cap, an unknown time
    // slot, or no placements. That leaves "once" at 50 ahead of "a" and "c" at 5.
    StartWith(Entry("a", R"("Priority": 5)") + "," + Entry("b", R"("Priority": 9, "Placements": ["Pre"])") + "," +
              Entry("c", R"("Priority": 5, "Placements": ["Post", "EndRun"])") + "," +
              Entry("never", R"("Priority": 99, "dailyCap": 0)") + "," +
              Entry("once", R"("Priority": 50, "sessionCap": 1)") + "," +
              Entry("later", R"("Priority": 99, "TimeSlot": "no_such_slot")") + "," +
              Entry("bare", R"("Priority": 99, "Placements": null, "LinkData": null)"));
    EXPECT_EQ(Promotions().GetCrossPromotionToShow(PopupPlacement::Post)->Id, "once");
    Profile->UISeen->GetOrCreateCrossPromotionPopupSeenInfo("once")->SetSeenAt(AppCore::Time().ClientTime());
    EXPECT_EQ(Promotions().GetCrossPromotionToShow(PopupPlacement::Post)->Id, "a") << "the first of equals";
    EXPECT_EQ(Promotions().GetCrossPromotionToShow(PopupPlacement::EndRun)->Id, "c");
    // With None the placement filter is skipped, so "bare" wins with 99. The zero cap and the
    // unknown slot still keep out the two others that have the same priority.
    EXPECT_EQ(Promotions().GetCrossPromotionToShow(PopupPlacement::None)->Id, "bare") << "placements not consulted";
    EXPECT_EQ(Ids(PopupPlacement::Pre), std::vector<std::string>{"b"}) << "an absent list is empty";
    EXPECT_FALSE(Promotions().GetCrossPromotionToShow(PopupPlacement::None)->LinkData);
    EXPECT_TRUE(
        CrossPromoPopupManager::GetStateInfo(Promotions().GetEntryById("bare"))->ToCrossPromoData().StoreURL.empty());
}

TEST_F(CrossPromoPopups, SourcesFollowTheirPriorityAndShippedNamesStayInTheirFolder) {
    // Each entry built by the helper also carries an external image address, so these cases show
    // precedence: a video source beats the image, and an addressable key beats an address of the
    // same kind.
    StartWith(Entry("v", R"("AddressableVideoKey": "clip", "ExternalVideoURL": "https://x/v.mp4")") + "," +
              Entry("s", R"("InternalVideoURL": "trailer", "VideoPreviewImageKey": "still")") + "," +
              Entry("bad", R"("InternalVideoURL": "../../profile")") + "," + Entry("i", "") + "," +
              Entry("k", R"("AddressableImageKey": "poster")") + "," +
              R"({"type": "CrossPromotion", "Id": "none", "TimeSlot": "weekly"})");
    using namespace CrossPromo::Data;
    const auto info = [](const char* id) {
        return CrossPromoPopupManager::GetStateInfo(Promotions().GetEntryById(id));
    };
    EXPECT_TRUE(std::dynamic_pointer_cast<VideoDataAddressable>(info("v")->VideoData));
    const auto shipped = std::dynamic_pointer_cast<VideoDataUrl>(info("s")->VideoData);
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->Url, AppCore::StreamingAssetsPath() + "/videos/trailer.mp4");
    EXPECT_TRUE(info("s")->IsAddressableVideoPreview());
    // The refused name climbs out of the videos folder. The entry still has an image address, yet
    // the state does not fall back to it and ends up with no media.
    EXPECT_FALSE(info("bad")->IsVideo());
    EXPECT_FALSE(info("bad")->IsImage());
    EXPECT_TRUE(std::dynamic_pointer_cast<ImageDataUrl>(info("i")->ImageData));
    EXPECT_TRUE(std::dynamic_pointer_cast<ImageDataAddressable>(info("k")->ImageData));
    EXPECT_FALSE(info("none")->IsVideo() || info("none")->IsImage());
}

TEST_F(CrossPromoPopups, RewardsKeepToTheirClaimLimit) {
    const std::string reward = R"("Reward": {"type": "Currency", "id": "Coins", "value": 100})";
    StartWith(Entry("zero", reward) + "," + Entry("two", reward + R"(, "MaxRewardClaims": 2)") + "," +
              Entry("any", reward + R"(, "MaxRewardClaims": -1)") + "," +
              Entry("button", reward + R"(, "IsMainMenuButton": true)") + "," + Entry("none", ""));
    const int before = Profile->Wallet->GetCurrency(CurrencyType::Coins);
    // Makes five attempts and counts those that paid, relying on true converting to 1.
    const auto claims = [](const char* id) {
        int granted = 0;
        for (int i = 0; i < 5; ++i)
            granted += Promotions().GiveRewardIfApplicable(Promotions().GetEntryById(id));
        return granted;
    };
    // The limit counts claims beyond the first: 0 allows one grant and 2 allows three, while -1
    // lets all five through. A main menu button pays nothing even with a reward. Together that is
    // 1 + 3 + 5 = 9 grants of 100 coins, the 900 checked below.
    EXPECT_EQ(claims("zero"), 1);
    EXPECT_EQ(claims("two"), 3);
    EXPECT_EQ(claims("any"), 5);
    EXPECT_EQ(claims("button"), 0);
    EXPECT_EQ(claims("none"), 0);
    EXPECT_EQ(Profile->Wallet->GetCurrency(CurrencyType::Coins), before + 900);
    EXPECT_GT(Profile->RewardedPopups->GetOrCreatePromoRewardInfo("zero")->RemoveAtTime, AppCore::Time().ClientTime());
}

} // namespace
} // namespace VORN::Tarnox
