/*
 * Drives the in-game notifications of a running game and checks what the manager lists, what the
 * badge nodes draw and where a badged button leads. Most tests start from a returning player's
 * home screen and use the app's own manager; two build a manager of their own with chosen badge
 * sources. Those managers and the app's read and write the same profile, so what one adds the
 * other lists. A notification is known by its path and kind, and a node picks up a change as soon
 * as the manager makes it, without a frame in between.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/economy/ShopManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/BottomButtonMainMenuWidget.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/BreadcrumbNotificationNodeMultiplePaths.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "meta/shared/badges/NotificationHighlightButton.h"
#include "packer/Yaml.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/crew/BoardData.h"
#include "records/crew/CharacterData.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Badges : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    static InGameNotificationsManager& Manager() { return AppManagers::InGameNotifications(); }

    // Writes each match as "path:Kind", for example "quests.missions.other:Generic", in the order
    // the manager gives them. With includeSeen false, a cleared notification drops out of the
    // list, so a test that wants to prove removal has to pass true.
    static std::vector<std::string> Paths(std::string_view filter, bool includeSeen) {
        std::vector<std::string> paths;
        for (const auto& instance : Manager().GetNotifications(filter, includeSeen))
            paths.push_back(instance->Path + ":" + EnumName(instance->Type));
        return paths;
    }

    // The counter outlives a single test, so two calls never register the same template name: the
    // first adds badge_test_1.template.yaml and loads it as badge_test_1.
    static Ref<SceneObject> Spawn(const std::string& yaml) {
        static int count = 0;
        const std::string id = "badge_test_" + std::to_string(++count);
        Assets::Add(id + ".template.yaml", ParseYaml(yaml, id + ".template.yaml"));
        return Instantiate(Assets::Load<SceneObject>(id));
    }

    /// The kinds whose looks show on that badge, and its count's text.
    static std::string Shown(const SceneObject& badge) {
        // Find's result is used unchecked, so the badge must have all six children and a Count
        // under Generic. The count is read even while Generic is hidden: a plain "Gift" therefore
        // also says that the count's text is empty, and a Generic badge standing for 4 would read
        // "Generic 4".
        std::string shown;
        for (const char* kind : {"Generic", "Gift", "LimitedTimeOffer", "Event", "Sale", "AdReward"})
            if (badge.GetTransform().Find(kind)->Owner().ActiveInHierarchy())
                shown += std::string(shown.empty() ? "" : " ") + kind;
        const std::string& count =
            badge.GetTransform().Find("Generic/Count")->Owner().GetComponent<TextLabel>()->Text();
        return shown + (count.empty() ? "" : " " + count);
    }

    static DateTime Now() { return AppCore::Time().ClientTime(); }
};

TEST_F(Badges, AGatherRaisesOnceAndOffersTheFreeBoxAgain) {
    // The last expectation means something only if the box can be had, so the test stops here when
    // it cannot.
    ASSERT_TRUE(ShopManager::IsFreeLootBoxAvailable());
    const std::string freeBox = InGameNotificationsHelper::FreeLootboxNotification();
    // Clearing the shop's category reaches the free box below it, which shows that a clear covers
    // a whole branch and not just one path.
    Manager().ClearNotifications(std::string(InGameNotificationsHelper::CategoryShop));
    EXPECT_THAT(Paths(freeBox, false), IsEmpty());

    int changes = 0;
    // The listener is added after the clear, so only the gather is counted. However many
    // notifications a gather touches, listeners hear of it once.
    Manager().OnChange.Add(this, [&] { ++changes; });
    Manager().GatherNotifications();
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Paths(freeBox, false), ElementsAre(freeBox + ":Generic"));
}

// The end is moved by updates while the clock stays where it is. Added for an hour ahead and
// cleared, the offer is seen; moved to two hours ahead it is still seen. The update to an hour ago
// makes it expired, and only then does the one to three hours ahead count as a new offer.
TEST_F(Badges, AnOfferKeepsItsSeenStateUntilItHasExpired) {
    const std::string path = "me.characters.testrunner.gold";
    Manager().AddOrUpdateNotification(path, UINotificationType::LimitedTimeOffer, Now().AddHours(1), true);
    Manager().ClearNotifications(path);
    Manager().AddOrUpdateNotification(path, UINotificationType::LimitedTimeOffer, Now().AddHours(2), true);
    EXPECT_THAT(Paths(path, false), IsEmpty()) << "Moving the end keeps it seen";
    // Equal ticks need the clock to stand still between the two Now() calls, so no frames may be
    // run between the update and this check.
    EXPECT_EQ(Manager().GetNotification(path, UINotificationType::LimitedTimeOffer)->Expiration.Ticks(),
              Now().AddHours(2).Ticks());

    Manager().AddOrUpdateNotification(path, UINotificationType::LimitedTimeOffer, Now().AddHours(-1), true);
    Manager().AddOrUpdateNotification(path, UINotificationType::LimitedTimeOffer, Now().AddHours(3), true);
    EXPECT_THAT(Paths(path, false), ElementsAre(path + ":LimitedTimeOffer")) << "An expired one shows again";
    // "gol" is a prefix of "gold" as text but not a whole segment. Seen ones are included here, so
    // the empty list can only come from the path.
    EXPECT_THAT(Paths("me.characters.testrunner.gol", true), IsEmpty()) << "Paths match by whole segments";
}

// Three numbered mission badges are added against a count of zero, so the update has to remove all
// three. Listing with the seen ones included tells removal from a mere clear.
TEST_F(Badges, NoMissionBadgeOutlivesTheCountOfUnclaimedMissions) {
    for (int index = 0; index < 3; ++index)
        Manager().AddOrUpdateNotification(InGameNotificationsHelper::MissionCompletedNotification(index),
                                          UINotificationType::Generic, DateTime(), true);
    // This neighbour shares the quests.missions branch but is not a numbered mission, so a cleanup
    // that swept the whole branch would fail the test.
    Manager().AddOrUpdateNotification("quests.missions.other", UINotificationType::Generic, DateTime(), true);
    Manager().AddOrUpdateMissionsNotification(); // None is unclaimed while missions are off.
    EXPECT_THAT(Paths("quests.missions", true), ElementsAre("quests.missions.other:Generic"));
}

/// Counts the times it is asked, says when it changed, and claims every item's event badge as it is told to.
class CountingSource final : public BadgeSource {
public:
    // The path is the same at each call, so asking again updates the one notification and does not
    // pile up more.
    void TellBadges(InGameNotificationsManager& badges) override {
        ++Asked;
        badges.AddOrUpdateNotification(std::string(Path), UINotificationType::Generic, DateTime(), true);
    }
    // The callback is copied into the listener because the reference may not outlive this call.
    // Registering it under the manager ties the subscription to the object that wants to hear of
    // changes.
    void WatchBadges(Trackable& badges, const std::function<void()>& changed) override {
        Changed.Add(&badges, [changed] { changed(); });
    }
    // Both overloads ignore the item and the flag, so a test sets the answer for everything
    // through Claim alone.
    ItemBadgeTime EventBadgeOn(const CharacterData&, bool) const override { return Claim; }
    ItemBadgeTime EventBadgeOn(const BoardData&, bool) const override { return Claim; }

    static constexpr std::string_view Path = "quests.missions.counted";
    int Asked = 0;
    Event<> Changed;
    // Left at its default it claims nothing and the next source is asked. A claim without a time
    // is different: it ends the search and yields no badge.
    ItemBadgeTime Claim;
};

// The local manager gets a missions source and nothing else. Asked goes to 1 with the gather and
// to 2 with the source's own event, then stays at 2 while the challenges and the calendar are
// asked for, as neither belongs to this source.
TEST_F(Badges, ASourceIsAskedAtEveryGatherAndAloneWhenItSaysItChanged) {
    // With the box available, its absence after the gather must come from the missing source and
    // not from the box having been taken.
    ASSERT_TRUE(ShopManager::IsFreeLootBoxAvailable());
    InGameNotificationsManager badges(AppManagers::Profiles());
    const auto missions = New<CountingSource>();
    badges.Initialize(GameDataManager::Instance(), AppManagers::ScoreMultiplier(), {.Missions = missions});
    int changes = 0;
    badges.OnChange.Add(this, [&] { ++changes; });

    badges.GatherNotifications();
    EXPECT_EQ(missions->Asked, 1);
    EXPECT_EQ(changes, 1);
    // Paths asks the app's manager although the local one did the gathering; it finds the entry
    // because both work on the same profile.
    EXPECT_THAT(Paths(std::string(CountingSource::Path), false),
                ElementsAre(std::string(CountingSource::Path) + ":Generic"));
    EXPECT_THAT(Paths(InGameNotificationsHelper::FreeLootboxNotification(), true), IsEmpty())
        << "Without a source of free gifts, the gather's sweep of the store leaves none";

    missions->Changed.Raise();
    EXPECT_EQ(missions->Asked, 2);
    badges.AddChallengesNotifications(); // A source that is not there adds nothing.
    badges.AddOrUpdateCalendarNotifications();
    EXPECT_EQ(missions->Asked, 2);
}

// Sources are asked in the order season hunt, live events, challenges. The three dates differ, so
// the date that comes back names the source that decided.
TEST_F(Badges, TheFirstSourceThatClaimsAnItemDecidesItsEventBadge) {
    const DateTime season = Now().AddDays(1), event = Now().AddDays(2), challenge = Now().AddDays(3);
    const ItemBadgeTime pass;
    struct Case {
        ItemBadgeTime Season, Event, Challenge;
        std::optional<DateTime> Expected;
    };
    // In the third row the season passes and the event claims without a time, so the result is
    // empty even though the challenge offers a date. The last row gives the same empty result
    // because nobody claims.
    const Case cases[] = {
        {{true, season}, {true, event}, {true, challenge}, season},
        {pass, {true, event}, {true, challenge}, event},
        {pass, {true, std::nullopt}, {true, challenge}, std::nullopt}, // An owned item of a product event.
        {pass, pass, {true, challenge}, challenge},
        {pass, pass, pass, std::nullopt},
    };
    CharacterData character;
    character.ID = "testrunner";
    BoardData board;
    board.ID = "testboard";
    for (const Case& test : cases) {
        // Each case gets new sources and a new manager, so nothing carries over from the row
        // before.
        const auto seasonHunt = New<CountingSource>(), liveEvents = New<CountingSource>(),
                   challenges = New<CountingSource>();
        seasonHunt->Claim = test.Season;
        liveEvents->Claim = test.Event;
        challenges->Claim = test.Challenge;
        InGameNotificationsManager badges(AppManagers::Profiles());
        badges.Initialize(GameDataManager::Instance(), AppManagers::ScoreMultiplier(),
                          {.SeasonHunt = seasonHunt, .LiveEvents = liveEvents, .Challenges = challenges});
        EXPECT_EQ(badges.EventBadgeEnd(character, false), test.Expected);
        EXPECT_EQ(badges.EventBadgeEnd(board, true), test.Expected);
    }
    // With no sources at all the manager must skip the empty places and give no badge.
    InGameNotificationsManager none(AppManagers::Profiles());
    none.Initialize(GameDataManager::Instance(), AppManagers::ScoreMultiplier(), {});
    EXPECT_EQ(none.EventBadgeEnd(character, false), std::nullopt);
}

// Single prefers Event over Gift, Forced shows Sale whatever it finds, and Multiple goes through
// its sets in order. All of them count what lies below their paths too, so a notification at
// me.boards.testboard.one lights Single, which points at me.boards.testboard.
TEST_F(Badges, ANodeCountsItsPathAndShowsTheLookOfThePreferredKind) {
    const Ref<SceneObject> root = Spawn(R"(
rect: [400, 400]
children:
  Single:
    template: ui_badge
    BreadcrumbNotificationNode: {indicator: $, nodePath: me.boards.testboard, applyPriority: true, priorityOrder: [Event, Gift]}
  Forced:
    template: ui_badge
    BreadcrumbNotificationNode: {indicator: $, nodePath: me.boards.testboard.one, forceType: Sale}
  Multiple:
    template: ui_badge
    BreadcrumbNotificationNodeMultiplePaths:
      indicator: $
      nodePaths: [{path: me.boards.nothing}, {path: me.boards.testboard.two}, {path: me.boards.testboard}]
)");
    const SceneObject& single = root->GetTransform().Find("Single")->Owner();
    const SceneObject& forced = root->GetTransform().Find("Forced")->Owner();
    const SceneObject& multiple = root->GetTransform().Find("Multiple")->Owner();
    EXPECT_EQ(Shown(single), "");

    Manager().AddOrUpdateNotification("me.boards.testboard.one", UINotificationType::Gift, DateTime(), true);
    EXPECT_EQ(Shown(single), "Gift") << "It checks again on every change";
    EXPECT_EQ(Shown(forced), "Sale");
    // Single now finds an Event at its own path and Gifts at .one and .two. Event comes first in
    // its priority order, so the look changes although the Gift was there earlier.
    Manager().AddOrUpdateNotification("me.boards.testboard", UINotificationType::Event, Now().AddDays(1), true);
    Manager().AddOrUpdateNotification("me.boards.testboard.two", UINotificationType::Gift, DateTime(), true);
    EXPECT_EQ(Shown(single), "Event");
    EXPECT_EQ(single.GetComponent<BreadcrumbNotificationNode>()->DisplayedNotificationInstance->Path,
              "me.boards.testboard");
    // The first set finds nothing, the second finds .two, and the third finds .one, .two and the
    // board itself: 0 + 1 + 3 = 4, with .two counted twice as the sets overlap.
    EXPECT_EQ(Shown(multiple), "Gift")
        << "The first set that finds something gives the look; the sets add up to 4, which only Generic counts";

    Manager().AddOrUpdateNotification("me.boards.testboard.three", UINotificationType::Generic, DateTime(), true);
    const auto node = single.GetComponent<BreadcrumbNotificationNode>();
    // Pointed at .three, the node finds a single Generic and drops its Event look; pointed back at
    // the board, it finds the Event again. The test checks explicitly after each SetPath.
    node->SetPath("me.boards.testboard.three");
    node->CheckForNotifications();
    EXPECT_EQ(Shown(single), "Generic") << "A count of 1 reads as the default, empty";
    node->SetPath("me.boards.testboard");
    node->CheckForNotifications();
    EXPECT_EQ(Shown(single), "Event");

    // Clearing through Single's node covers everything below its path, .two included, so Multiple
    // goes dark as well although its own node was never cleared.
    node->ClearNotification();
    EXPECT_EQ(Shown(single), "");
    EXPECT_EQ(Shown(multiple), "") << "Seen at its full path, a notification is seen everywhere";
}

// The badge's first path finds nothing and its second finds the board. The click must follow the
// path that was found, so it opens the second target's view and not the store's settings view
// listed first.
TEST_F(Badges, ABottomButtonLightsUpWithItsBadgeAndGoesWhereTheBadgePoints) {
    const Ref<SceneObject> button = Spawn(R"(
template: main_menu_button
BreadcrumbNavigation:
  targets: [[shop.store, ui_settings_view], [me.boards.testboard, ui_change_music_view]]
children:
  $Badge:
    BreadcrumbNotificationNodeMultiplePaths: {nodePaths: [{path: me.boards.testboard.none}, {path: me.boards.testboard}]}
)");
    const auto highlighted = [&] { return button->GetTransform().Find("Face/Highlight")->Owner().ActiveInHierarchy(); };
    EXPECT_FALSE(highlighted());
    Manager().AddOrUpdateNotification("me.boards.testboard", UINotificationType::Generic, DateTime(), true);
    EXPECT_TRUE(highlighted());
    Play("frames 1");
    // The event is raised directly, so this covers where a click leads and not whether the button
    // can be reached by a tap.
    button->GetComponent<BottomButtonMainMenuWidget>()->OnClick.Raise();
    Play("wait-view ui_change_music_view");
}

// Starts the game itself, because the weekend pick depends on the date and the clock has to be set
// at launch: 20 June 2026 is a Saturday.
class BadgesOnASaturday : public GameTest {
protected:
    void SetUp() override {
        // The saved player must be in the persistent folder before the game starts, or the game
        // would come up without that profile.
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/returning_player",
                              Platform::Folders::Persistent(), std::filesystem::copy_options::recursive);
        Game.emplace(Driver::Options{.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}},
                                     .Clock = DateTime::TryParse("2026-06-20T10:00:00Z")});
        // The weekend pick opens its popup by itself.
        Play("wait-view ui_promotion_buy_single_product_popup_view\nback\nwait-view ui_main_menu_view");
    }
};

// Reads the profile's list directly, so an offer counts whether or not it has been seen. Both
// expirations go through the same conversion to text, which lets a plain ending comparison keep
// just the offers that end at Monday's midnight, UTC.
TEST_F(BadgesOnASaturday, TheWeekendPicksItemWearsAnOfferBadgeUntilMonday) {
    std::vector<std::string> offers;
    for (const auto& instance : Profile().InGameNotifications->CurrentNotifications)
        if (instance->Type == UINotificationType::LimitedTimeOffer)
            offers.push_back(instance->Path + " " + instance->Expiration.ToUniversalTime().ToString());
    // The board trio's boards, on offer in the second half of the month, wear one until its end.
    const std::string monday = DateTime::TryParse("2026-06-22T00:00:00Z")->ToUniversalTime().ToString();
    std::erase_if(offers, [&](const std::string& offer) { return !offer.ends_with(monday); });
    // This has to stop the test on a mismatch, since the next line reads the first element.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_THAT(offers[0], testing::MatchesRegex("me\\.(characters|boards)\\.[a-z]+\\.default .*"));
}

} // namespace
} // namespace VORN::Tarnox
