/*
 * Checks when popups may open and in what order. The fixture puts in a hand-set clock, an empty
 * profile and an opener that records what it is given. Its tests install a popup configuration as
 * JSON, ask the manager for the eligible popups and open from the collection that comes back. The
 * last test skips all that and calls the cap check directly with a table of cases. Time stands
 * still until a test assigns the clock, so limits can be probed to the second.
 */
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/TarnoxGameData.h"
#include "meta/base/popups/PopupCollection.h"
#include "meta/base/popups/PopupManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/menus/PopupSeenInfo.h"
#include "records/menus/UISeenModel.h"
#include "records/time/AppTime.h"
#include "support/EngineTest.h"
#include "json/JsonApi.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using enum PopupPlacement;
using testing::ElementsAre;

// Twelve hours from either midnight, so adding 11 hours stays on the 5th and adding 13 lands on
// the 6th.
const DateTime Noon(2025, 1, 5, 12, 0, 0, DateTimeKind::Local);

struct SetClock final : IDateTimeClock {
    DateTime Now() const override { return Time; }
    // Equality is identity: two clocks that show the same time still differ.
    bool Compare(const IDateTimeClock* other) const override { return other == this; }

    // Assigning this through the fixture's pointer moves the time for the client clock too,
    // because both hold the same object.
    DateTime Time = Noon;
};

struct Recorder final : PopupOpening {
    void Open(const PopupEntry& entry) override { Views.push_back(entry.ViewConfig); }

    std::vector<std::string> Views;
};

class PopupQueue : public EngineTest {
protected:
    // Clock and Opened come from their member initialisers, which run before this body, so both
    // can be handed out here.
    PopupQueue() {
        AppCore::Time().Client.Clock = Clock;
        AppManagers::Profiles().Current = New<ProfileModel>();
        Popups.Initialize();
        for (const PopupType type : {PopupType::RateUs, PopupType::AppUpdate, PopupType::External_Request_Calendar})
            Popups.Register(type, nullptr, Opened);
    }

    // The argument is pasted in as raw text and must be a complete JSON value. The other sections
    // stay empty, so tests differ in their popups alone.
    static void Install(const std::string& popups) {
        const std::string data = R"({"lootboxes": {}, "loottables": {}, "characters": {}, "products": {}, "shop": {},
                                     "challenges": {}, "scheduler": {}, "popups": )" +
                                 popups + "}";
        GameDataManager::Instance().SetDataObject(JsonApi::Deserialize<TarnoxGameData>(data), "", false);
    }

    PopupManager& Popups = AppManagers::Popups();
    Shared<SetClock> Clock = New<SetClock>();
    Shared<Recorder> Opened = New<Recorder>();
};

TEST_F(PopupQueue, OnePopupUsesUpTheCollectionAndBlocksOthersForTheInterval) {
    Install(R"({"popupIntervalSeconds": 300, "maxPopupsPerTime": 1,
                "preInterstitialPopups": [{"type": "AppUpdate", "viewConfig": "update", "totalCap": 1}],
                "postInterstitialPopups": [{"type": "RateUs", "viewConfig": "rate"}]})");
    // One collection covers both placements. With maxPopupsPerTime at 1, opening "update" uses it
    // up, and "rate" is refused although it has not been shown.
    PopupCollection eligible = Popups.GetEligiblePopups(Pre | Post);
    EXPECT_TRUE(eligible.TryOpenFirstOfPlacement(Pre));
    EXPECT_FALSE(eligible.TryOpenFirstOfPlacement(Post));

    // The interval of 300 seconds counts from the opening at Noon: 299 seconds later is still too
    // early, exactly 300 is enough.
    Clock->Time = Noon.AddSeconds(299);
    EXPECT_FALSE(Popups.GetEligiblePopups(Post).TryOpenFirstOfPlacement(Post));
    Clock->Time = Noon.AddSeconds(300);
    eligible = Popups.GetEligiblePopups(Pre | Post);
    // "update" has reached its totalCap of 1. The failed attempt does not use up the new
    // collection, so "rate" can still open.
    EXPECT_FALSE(eligible.TryOpenFirstOfPlacement(Pre));
    EXPECT_TRUE(eligible.TryOpenFirstOfPlacement(Post));
    EXPECT_THAT(Opened->Views, ElementsAre("update", "rate"));
}

TEST_F(PopupQueue, ARuntimeGroupOpensForAsLongAsADeepLinkAsksForIt) {
    Install(R"({"popupIntervalSeconds": 0, "maxPopupsPerTime": 5, "preInterstitialPopups":
                [{"type": "External_Request_Calendar", "viewConfig": "calendar", "runtimeGroup": true}]})");
    EXPECT_FALSE(Popups.TryShowSpecific(PopupType::External_Request_Calendar, Pre));

    // The text splits at the colons into a name and a value, and a third part is dropped. Without
    // a colon the request exists but has no value.
    Popups.ReceiveExternalPopupRequest("calendar_view:winter:ignored");
    Popups.ReceiveExternalPopupRequest("offers_view");
    EXPECT_EQ(Popups.GetExternalPopupRequest("calendar_view"), "winter");
    EXPECT_TRUE(Popups.HasExternalPopupRequest("offers_view"));
    EXPECT_EQ(Popups.GetExternalPopupRequest("offers_view"), std::nullopt);

    PopupCollection eligible = Popups.GetEligiblePopups(Pre);
    EXPECT_TRUE(eligible.TryOpenFirstOfPlacement(Pre));
    // The collection was drawn up before the removal and still opens once more. The third attempt
    // fails with two of the five allowed openings used, so the maximum is not what stops it.
    Popups.RemoveExternalPopupRequest("calendar_view");
    EXPECT_TRUE(eligible.TryOpenFirstOfPlacement(Pre));
    EXPECT_FALSE(eligible.TryOpenFirstOfPlacement(Pre));
}

TEST(PopupCaps, DecideWhenAPopupSeenTwiceMayReturn) {
    const PopupSeenInfo seen{.LastSeenTime = Noon, .TotalTimesSeen = 2, .DailyTimesSeen = 2, .SessionTimesSeen = 1};
    // Every case sets a single limit and leaves the entry's other fields at their defaults, so
    // that limit decides the result.
    const struct {
        PopupEntry Entry;
        // The daily count lapses with the date: 11 hours on it is 23:00 and two views fill the cap
        // of 2, 13 hours on it is 01:00 of the next day. An interval of 60 minutes must be
        // exceeded, so 3600 seconds is refused and 3601 passes. A time before the last view passes
        // as well.
        DateTime Now;
        bool Expected;
    } cases[] = {
        {{.TotalCap = 2}, Noon.AddDays(400), false},
        {{.TotalCap = 3}, Noon, true},
        {{.SessionCap = 1}, Noon.AddDays(1), false},
        {{.SessionCap = 2}, Noon, true},
        {{.DailyCap = 2}, Noon.AddHours(11), false},
        {{.DailyCap = 2}, Noon.AddHours(13), true},
        {{.PopupIntervalMinutes = 60}, Noon.AddHours(1), false},
        {{.PopupIntervalMinutes = 60}, Noon.AddSeconds(3601), true},
        {{.PopupIntervalMinutes = 60}, Noon.AddSeconds(-1), true},
    };
    // The distance from the array's start is the index of the failing case.
    for (const auto& test : cases)
        EXPECT_EQ(PopupManager::CanSee(seen, test.Entry, test.Now), test.Expected) << "case " << &test - cases;
}

} // namespace

} // namespace VORN::Tarnox
