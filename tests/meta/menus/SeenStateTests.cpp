/*
 * Checks the records of what the player has seen, on models built by hand with times relative to a
 * fixed noon and without launching the game. They cover popup counts across a save and load,
 * promotions that grow stale, the matching of notification paths and the removal of outdated
 * badges.
 */
#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/menus/InGameNotificationsModel.h"
#include "records/menus/UISeenModel.h"
#include "json/JsonApi.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

const DateTime Noon(2025, 1, 5, 12, 0, 0, DateTimeKind::Local);

TEST(UISeenModel, CountsPopupsForLifeForTheDayAndUntilARestart) {
    UISeenModel model;
    // One view on the 5th and two on the 6th: three for life, two for the latest day.
    for (const int day : {0, 1, 1})
        model.GetOrCreatePopupSeenInfo(PopupType::RateUs)->SetSeenAt(Noon.AddDays(day));
    EXPECT_EQ(model.GetOrCreatePopupSeenInfo(PopupType::RateUs)->SessionTimesSeen, 3);

    // The round trip through JSON stands for a restart: the session count of 3 comes back as 0.
    const auto loaded = JsonApi::Deserialize<UISeenModel>(JsonApi::Serialize(model));
    EXPECT_EQ(loaded->GetOrCreatePopupSeenInfo(PopupType::RateUs)->ToString(), "01/06/2025 12:00:00 - 3, 2, 0");
}

TEST(UISeenModel, ForgetsAPromotionAfterTwoWeeks) {
    UISeenModel model;
    EXPECT_EQ(model.CreateOrUpdatePromotionSeenInfo("sale", Noon, 3600)->NextShowTime, Noon.AddHours(1));
    // Cleared so that the flag shows whether the clean-up changed anything. At exactly 14 days it
    // does not; one second later the entry goes.
    model.Dirty = false;
    model.ClearOldPromotionSeenInfos(Noon.AddDays(14));
    EXPECT_FALSE(model.Dirty);
    model.ClearOldPromotionSeenInfos(Noon.AddDays(14).AddSeconds(1));
    EXPECT_TRUE(model.Dirty);
    EXPECT_TRUE(model.PromotionsSeenInfo.empty());
}

TEST(InGameNotifications, FiltersMatchWholeSegmentsAndSeeingHidesOnlyUpwards) {
    using Paths = InGameNotificationsHelper;
    EXPECT_TRUE(Paths::FilterMatchesPath("inbox", Paths::MailNotificationPath(10)));
    // "inbox.mail1" is a prefix of mail 10's path as text, but not as a segment.
    EXPECT_FALSE(Paths::FilterMatchesPath("inbox.mail1", Paths::MailNotificationPath(10)));

    InGameNotificationInstance badge;
    badge.Path = Paths::OutfitNotification("brisk", "default");
    EXPECT_EQ(Paths::GetRelativePath(badge.Path, "me.characters"), "brisk.default");
    EXPECT_FALSE(badge.MarkPathSeen("me.characters"));
    badge.CanBeSeen = true;
    EXPECT_TRUE(badge.MarkPathSeen("me.characters"));
    // Seeing "me.characters" counts for "me" above it, not for "brisk" beneath it.
    EXPECT_TRUE(badge.IsPartiallySeen("me"));
    EXPECT_FALSE(badge.IsPartiallySeen("me.characters.brisk"));
}

TEST(InGameNotifications, DropsEndedOffersAndBadgesFromTheFuture) {
    InGameNotificationsModel model;
    const auto add = [&](std::string path, UINotificationType type, DateTime created) {
        // The three share the same past end time, yet just the sale is dropped for it. "future"
        // goes because of its creation date.
        model.AddNotification(New<InGameNotificationInstance>(path, type, created, Noon.AddHours(-1)));
    };
    add("sale", UINotificationType::Sale, Noon.AddDays(-1));
    add("kept", UINotificationType::Generic, Noon.AddDays(-1));
    add("future", UINotificationType::Generic, Noon.AddDays(1));
    model.RemoveExpired(Noon);
    ASSERT_EQ(model.CurrentNotifications.size(), 1u);
    EXPECT_EQ(model.CurrentNotifications[0]->Path, "kept");
}

} // namespace
} // namespace VORN::Tarnox
