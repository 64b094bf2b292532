/*
 * Drives the mail feature from the parsing of a mail's body up to the screens a player taps,
 * against a server whose answers can be made to fail. Plain tests call the parser, the sort order
 * and the picture sizing directly. The MailBox tests store mail with Send, bring it to the client
 * with Fetch, then act through the manager and compare coins, unread count and Mailbox.
 * MailboxScreens builds on that and goes through views, where touches have to wait for
 * transitions. Coins are compared with a balance taken earlier in the same test, and most tests
 * fetch again after a claim, because a second payment could show up there.
 */
#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/mail/screens/MailBoxEntryWidget.h"
#include "meta/mail/screens/MailboxPopupSlice.h"
#include "meta/mail/screens/MailboxSlice.h"
#include "meta/mail/screens/MailboxWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "platform/HttpClient.h"
#include "platform/Journal.h"
#include "platform/UrlOpener.h"
#include "records/AppCore.h"
#include "records/economy/WalletModel.h"
#include "records/menus/ImageReference.h"
#include "records/menus/Mail.h"
#include "records/menus/MailBoxData.h"
#include "records/menus/MailBoxEntry.h"
#include "records/menus/UISeenModel.h"
#include "records/time/AppTime.h"
#include "server/Mail.h"
#include "server/Routes.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/backend/AppServices.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "json/JsonApi.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

namespace VORN::Tarnox {
namespace {

using testing::IsEmpty;

// Process rewrites Body in place and fills Link, LinkLabel and BodyImageReference. The rows show
// the edges: an empty label takes the text passed in ("Open"), and a link tag that is never closed
// still gives its address and label but stays in the body. An image tag with a missing or
// non-numeric size is cut out of the body, yet gives no picture.
TEST(MailBody, TagsGiveTheLinkAndThePictureAndLeaveTheRest) {
    struct Case {
        std::string Body;
        std::string Link, LinkLabel, Left, Picture;
    };
    for (const Case& c : std::vector<Case>{
             {"Hi <link=https://a.example/x>Go</link>!", "https://a.example/x", "Go", "Hi !", ""},
             {"<link=https://a.example/>x</link>", "https://a.example/", "x", "", ""},
             {"Hi <link=https://a.example/></link>", "https://a.example/", "Open", "Hi ", ""},
             {"Hi <link=https://a.example/>Go", "https://a.example/", "Go", "Hi <link=https://a.example/>Go", ""},
             {"A<img url=https://p.example/i.png?a=b&c=d width=300 height=200></img>B", "", "", "AB",
              "https://p.example/i.png?a=b&c=d 300x200"},
             {"A<img url=https://p.example/i.png width=wide height=200></img>B", "", "", "AB", ""},
             {"A<img url=https://p.example/i.png width=300></img>B", "", "", "AB", ""},
             // A server's body too long for a pattern matcher, which recursed once per character.
             {"<link=" + std::string(200'000, 'a') + ">Go", std::string(200'000, 'a'), "Go",
              "<link=" + std::string(200'000, 'a') + ">Go", ""},
         }) {
        // A new Mail for each row, since Process changes the object and a link or picture from the
        // row before would otherwise remain.
        Mail mail;
        mail.Body = c.Body;
        mail.Process("Open");
        EXPECT_EQ(mail.Link, c.Link) << c.Body;
        EXPECT_EQ(mail.LinkLabel, c.LinkLabel) << c.Body;
        EXPECT_EQ(mail.Body, c.Left) << c.Body;
        const Shared<ImageReference>& picture = mail.BodyImageReference;
        // A picture is flattened to "address WIDTHxHEIGHT", and a null reference to "", so one
        // string comparison covers both whether there is a picture and what it holds.
        EXPECT_EQ(picture ? picture->URL + " " + std::to_string(picture->Width) + "x" + std::to_string(picture->Height)
                          : "",
                  c.Picture)
            << c.Body;
    }
}

// SortByDate(a, b) answers whether a goes before b, and an Expires of MaxValue stands for mail
// without an end. The negative checks matter as much as the positive ones: a comparison that said
// true both ways round would not be a valid order for sorting.
TEST(MailBody, MailWithoutAnEndComesFirstOldestFirstThenTheSoonestToEnd) {
    const DateTime today = *DateTime::TryParse("2026-03-04T09:00:00Z");
    const auto mail = [](DateTime sent, DateTime expires) {
        Mail m;
        m.Sent = sent;
        m.Expires = expires;
        return m;
    };
    const Mail yesterday = mail(today.AddDays(-1), DateTime::MaxValue());
    const Mail now = mail(today, DateTime::MaxValue());
    const Mail soon = mail(today.AddDays(-5), today.AddDays(1));
    // Sent four days before `soon` but ending a day after it, so the last check passes only if the
    // end decides before the date of sending.
    const Mail later = mail(today.AddDays(-9), today.AddDays(2));
    EXPECT_TRUE(MailBoxManager::SortByDate(yesterday, now));
    EXPECT_FALSE(MailBoxManager::SortByDate(now, yesterday));
    EXPECT_TRUE(MailBoxManager::SortByDate(now, soon));
    EXPECT_FALSE(MailBoxManager::SortByDate(soon, now));
    EXPECT_TRUE(MailBoxManager::SortByDate(soon, later));
}

class MailBox : public GameTest {
protected:
    void SetUp() override {
        // At noon, so that no day ends, and no data pass fetches, while a test moves the clock on.
        StartClock = DateTime{2026, 3, 4, 12, 0, 0, DateTimeKind::Utc};
        // The order counts: the server is put in place after the launch and before start-up is
        // finished, and the user id is read last, once start-up has had the chance to sign in. An
        // empty id stops the test here, because Send would have nobody to address.
        LaunchReturning();
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        FinishStartUp();
        User = AppManagers::Auth().GetUserId();
        ASSERT_THAT(User, testing::Not(IsEmpty()));
    }

    // Stores the mail through the server's own code in the persistent folder and returns its id,
    // which Find takes later. An empty To means the signed-in player. A refusal leaves here as an
    // exception, which the operator test relies on.
    std::string Send(Server::OutgoingMail mail) {
        if (mail.To.empty())
            mail.To = User;
        return Server::SendMail(Platform::Folders::Persistent(), mail);
    }

    // Runs the game until the task has completed and only then takes its result. The waiting has
    // to go through the game, whose frames move the task on.
    template <class T>
    T Await(const Task<T>& task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
        return task.Result();
    }
    void Await(const Task<>& task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
    }

    // Sets NeedsRefresh first, so that the fetch happens even within the cooldown after an earlier
    // one. A test about the cooldown itself must call FetchMail directly.
    void Fetch() {
        Manager().NeedsRefresh = true;
        Await(Manager().FetchMail());
    }

    // Null means that the mail is no longer listed, which is how tests check that it is gone. The
    // result shares ownership, so a mail found earlier can still be used after the list has
    // dropped it.
    Shared<Mail> Find(const std::string& id) {
        for (const Shared<Mail>& mail : Manager().Mailbox)
            if (mail->ID == id)
                return mail;
        return nullptr;
    }

    static MailBoxManager& Manager() { return AppManagers::MailBox(); }
    static int Coins() { return Profile().Wallet->GetCurrency(CurrencyType::Coins); }

    // Optional so that SetUp can choose when it starts, instead of it starting with the fixture's
    // construction. As a member of the derived class it is destroyed before the GameTest part.
    std::optional<FaultyServer> server;
    std::string User;
};

// Four mails are sent, so four are unread. The first unread one with an icon is "Second", as
// "Gift" and "Third" carry none. After the claim the count is 3 and the coins are up by 500;
// neither the repeated claim nor the later fetch adds anything.
TEST_F(MailBox, AGiftIsPaidOnceAndThenGone) {
    const std::string gift = Send({.Header = "Gift", .Attachments = {"Currency:Coins:500"}});
    Send({.Header = "Second", .Icon = "icon_gift"});
    Send({.Header = "Third"});
    Send({.To = "all", .Header = "Expired soon", .Expires = "2999-01-01T00:00:00Z", .Keep = "until-expired"});
    Fetch();
    EXPECT_EQ(Manager().GetUnreadCount(), 4);
    ASSERT_TRUE(Manager().GetFirstUnreadWithIcon());
    EXPECT_EQ(Manager().GetFirstUnreadWithIcon()->Header, "Second");
    EXPECT_EQ(Manager().Mailbox.back()->Header, "Expired soon") << "Mail that ends comes last";

    const int before = Coins();
    const Shared<Mail> mail = Find(gift);
    ASSERT_TRUE(mail);
    // Throws away the requests made so far, so that the list taken after the claim holds just the
    // claim's own.
    server->TakeRequests();
    EXPECT_EQ(Await(Manager().ClaimMail(mail)).size(), 1u);
    std::vector<std::string> mailRequests;
    std::ranges::copy_if(server->TakeRequests(), std::back_inserter(mailRequests),
                         [](const std::string& path) { return path.find("/mail") != std::string::npos; });
    EXPECT_THAT(mailRequests, testing::ElementsAre(testing::EndsWith("/mail/read"), testing::EndsWith("/mail/claim")))
        << "A claim reads the mail first";
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_EQ(Manager().GetUnreadCount(), 3);
    // Uses the pointer taken before the first claim, so the manager is given the very same mail
    // twice.
    EXPECT_THAT(Await(Manager().ClaimMail(mail)), IsEmpty()) << "A repeat is answered with nothing";
    EXPECT_EQ(Coins(), before + 500);
    Fetch();
    EXPECT_FALSE(Find(gift));
    // A claim left pending would be looked at again by a later fetch, so a finished one must leave
    // no entry.
    EXPECT_THAT(Profile().UISeen->PendingMailClaims, IsEmpty());
}

// The fault is set on the claim route and not on the read route that is called before it. The mail
// must still be unread on the client afterwards, so the read state may not be changed until the
// claim has succeeded.
TEST_F(MailBox, AFailedClaimGrantsNothingAndReadsNothing) {
    const std::string gift = Send({.Header = "Gift", .Attachments = {"Currency:Coins:500"}});
    Fetch();
    const int before = Coins();
    server->Fail("mail/claim", FaultyServer::Fault::Unavailable);
    EXPECT_THAT(Await(Manager().ClaimMail(Find(gift))), IsEmpty());
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(Find(gift));
    EXPECT_FALSE(Find(gift)->IsRead) << "Only a claim that succeeded reads the mail";
    EXPECT_EQ(Manager().GetUnreadCount(), 1);
}

// The balance goes from before, to before after the lost answer, to before + 500 at the first
// fetch, and stays there at the second. The client therefore has to remember the claim it sent,
// and forget it once it has paid.
TEST_F(MailBox, AGiftWhoseAnswerWasLostIsPaidOnceAtTheNextFetch) {
    const std::string gift = Send({.Header = "Gift", .Attachments = {"Currency:Coins:500"}});
    Fetch();
    const int before = Coins();
    server->Fail("mail/claim", FaultyServer::Fault::CutShort); // The server gives it; its answer is lost.
    EXPECT_THAT(Await(Manager().ClaimMail(Find(gift))), IsEmpty());
    EXPECT_EQ(Coins(), before);
    // The fault would otherwise still stand during the fetch that is meant to settle the claim.
    server->Heal();
    Fetch();
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_FALSE(Find(gift));
    Fetch();
    EXPECT_EQ(Coins(), before + 500);
}

TEST_F(MailBox, AGiftWhoseClaimWasCutShortIsPaidOnceAtTheNextFetch) {
    const std::string gift = Send({.Header = "Gift", .Attachments = {"Currency:Coins:500"}});
    Fetch();
    const int before = Coins();
    // What a kill leaves behind: the gift saved as pending, and the server's answer lost.
    Profile().UISeen->PendingMailClaims[gift] = Find(gift)->Attachments;
    // Calls the backend service and not the manager, so the server counts the gift as claimed
    // while nothing is added to the wallet. The one attachment in the answer is checked and then
    // dropped, which leaves the pending entry as the source of the payment.
    EXPECT_EQ(Await(AppServices::Instance().MailBox.ClaimMail({.ID = gift})).Attachments.size(), 1u);
    Fetch();
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_FALSE(Find(gift));
    Fetch();
    EXPECT_EQ(Coins(), before + 500);
}

/// The game's clock, moved on.
struct ShiftedClock final : IDateTimeClock {
    // Adds to a running clock instead of returning a fixed time, so time goes on passing while the
    // game waits for tasks.
    DateTime Now() const override { return Base->Now() + Shift; }
    // Equal only to itself: two shifted clocks with the same base and shift still count as
    // different.
    bool Compare(const IDateTimeClock* other) const override { return other == this; }

    // Has to be set before the clock is installed, as Now reads through it without a null check.
    Shared<IDateTimeClock> Base;
    // May be changed while the clock is installed; the next call of Now already uses the new
    // value.
    TimeSpan Shift;
};

// The first fetch starts the cooldown, so the mail sent after it stays unseen at once and at 4
// minutes 55 seconds, and appears at 5 minutes 1 second. FetchMail is called directly because the
// Fetch helper would skip the wait being measured.
TEST_F(MailBox, MailSentAfterAFetchShowsOnlyOnceTheCooldownHasPassed) {
    Fetch();
    Send({.Header = "New"});
    Await(Manager().FetchMail());
    EXPECT_EQ(Manager().GetUnreadCount(), 0);
    const auto clock = New<ShiftedClock>();
    clock->Base = AppCore::Time().Client.Clock;
    // Five seconds short of the limit, not one, because the base clock also moves on while the
    // game runs and that time is added to the shift.
    clock->Shift = TimeSpan::FromMinutes(5) - TimeSpan::FromSeconds(5);
    AppCore::Time().Client.Clock = clock;
    Await(Manager().FetchMail());
    EXPECT_EQ(Manager().GetUnreadCount(), 0);
    clock->Shift = TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(1);
    Await(Manager().FetchMail());
    EXPECT_EQ(Manager().GetUnreadCount(), 1);
    // The client's time lives outside this test, so the clock it had before is put back.
    AppCore::Time().Client.Clock = clock->Base;
}

// An error answer and an answer cut off midway are both tried. Either way the fetch must complete,
// or Await would not return, and the list stays empty. Once the server is healed the same mail
// arrives, so a failed fetch loses nothing.
TEST_F(MailBox, OfflineTheLocalMailIsStillListed) {
    Send({.Header = "Remote"});
    server->Fail("/v1.0/mail", FaultyServer::Fault::ServerError);
    Fetch();
    EXPECT_THAT(Manager().Mailbox, IsEmpty());
    server->Fail("/v1.0/mail", FaultyServer::Fault::CutShort);
    Fetch();
    EXPECT_THAT(Manager().Mailbox, IsEmpty());
    server->Heal();
    Fetch();
    EXPECT_EQ(Manager().GetUnreadCount(), 1);
}

TEST_F(MailBox, TheGameDatasMailShowsInItsTimeToThoseItIsForAndOnceReadNeverAgain) {
    // `extra` is pasted straight after "startTime":, so it must begin with the quoted start time
    // and may go on with further fields. The closing brace is added here.
    const auto entry = [](std::string id, std::string extra) {
        return JsonApi::Deserialize<MailBoxEntry>(R"({"id": ")" + id + R"(", "header": "Local", "startTime": )" +
                                                  extra + "}");
    };
    const Shared<MailBoxData> data = GameDataManager::Instance().MailBox();
    ASSERT_TRUE(data);
    // Removes the game data's own entries, so that the exact list of ids below depends on nothing
    // but the six added here.
    data->Entries.clear();
    data->Entries["due"] =
        entry("due", R"("2020-01-01T00:00:00Z", "attachments": [{"type": "Currency", "id": "Coins", "value": 20}])");
    data->Entries["later"] = entry("later", R"("2999-01-01T00:00:00Z")");
    data->Entries["ended"] = entry("ended", R"("2020-01-01T00:00:00Z", "endTime": "2021-01-01T00:00:00Z")");
    data->Entries["never"] =
        entry("never", R"("2020-01-01T00:00:00Z", "receiverRequirements": {"data": [{"type": "AppDeprecated"}]})");
    data->Entries["kept"] = entry("kept", R"("2020-01-01T00:00:00Z", "readStrategy": "KeepAfterRead")");
    data->Entries["noEnd"] = entry("noEnd", R"("2020-01-01T00:00:00Z", "readStrategy": "KeepUntilExpired")");
    Fetch();
    std::vector<std::string> ids;
    for (const Shared<Mail>& mail : Manager().Mailbox)
        ids.push_back(mail->ID);
    // Two of the six remain. "later" has not started, "ended" is past its end, "never" asks for
    // something the player does not meet, and "noEnd" is to be kept until an expiry it does not
    // have.
    EXPECT_THAT(ids, testing::UnorderedElementsAre("due", "kept"));

    const int before = Coins();
    EXPECT_EQ(Await(Manager().ClaimMail(Find("due"))).size(), 1u);
    // Reading has a different effect on each: "due" is gone after the next fetch, while "kept"
    // stays listed with IsRead set, because of its KeepAfterRead strategy.
    Await(Manager().MarkRead(Find("kept")));
    EXPECT_EQ(Coins(), before + 20);
    Fetch();
    EXPECT_FALSE(Find("due"));
    ASSERT_TRUE(Find("kept"));
    EXPECT_TRUE(Find("kept")->IsRead);
    EXPECT_EQ(Coins(), before + 20);
}

// Each row has one thing wrong: an unknown attachment type, an amount of zero, a link that is not
// a web address, an end in the past, and an end without a time zone. An unknown recipient throws a
// type of its own. The store is then listed directly as well as through the client, so a mail that
// was refused but written anyway would be noticed.
TEST_F(MailBox, TheOperatorIsRefusedWhatCannotBeDeliveredAndNothingIsStored) {
    using Server::OutgoingMail;
    for (const OutgoingMail& mail : std::vector<OutgoingMail>{
             {.Header = "Bad type", .Attachments = {"Coin:Coins:5"}},
             {.Header = "Too little", .Attachments = {"Currency:Coins:0"}},
             {.Header = "Not a web address", .Link = "mailto:a@b.example", .LinkLabel = "Write"},
             {.Header = "Past", .Expires = "2001-01-01T00:00:00Z"},
             {.Header = "No zone", .Expires = "2999-01-01T00:00:00"},
         })
        EXPECT_THROW(Send(mail), Server::MailRefused) << mail.Header;
    EXPECT_THROW(Send({.To = "nobody", .Header = "Lost"}), Server::UnknownUser);
    EXPECT_THAT(Server::ListMail(Platform::Folders::Persistent(), std::nullopt), IsEmpty());
    Fetch();
    EXPECT_THAT(Manager().Mailbox, IsEmpty());
}

// The screens, as the player meets them: the inbox button, the list and the popup.
class MailboxScreens : public MailBox {
protected:
    // Fetches before waiting for the main menu, so the inbox button has the mail to show; the two
    // extra frames let it take up the change.
    void Home() {
        Fetch();
        Game->WaitForView(ViewConfigIds::UiMainMenuView);
        Game->Frames(2);
    }
    static Ref<MailboxWidget> Inbox() { return Scene::FindComponent<MailboxWidget>(); }
    // Gives an empty string when the image has no sprite, so a missing icon fails a comparison by
    // name instead of dereferencing null.
    static std::string InboxIcon() {
        const Ref<Image> icon = Inbox()->Owner().GetTransform().Find("Button/Face/Icon")->Owner().GetComponent<Image>();
        return icon->GetSprite() ? icon->GetSprite()->Name() : "";
    }
    static std::string InboxCount() {
        return Inbox()
            ->Owner()
            .GetTransform()
            .Find("InboxBadge/Generic/Count")
            ->Owner()
            .GetComponent<TextLabel>()
            ->Text();
    }
    // Goes by the object's name, not its text, and sees only what the event system reports as
    // visible.
    static bool Shown(std::string_view name) {
        for (const VisibleObject& object : EventSystem::VisibleObjects())
            if (object.Name == name)
                return true;
        return false;
    }
    /// A screen that is still coming in takes no touches.
    void Tap(const std::string& name) {
        Game->Frames(TransitionFrames);
        Game->Tap(name);
    }
    /// Touches wait for a screen's transition, which the interaction blocker covers.
    static constexpr int TransitionFrames = 60;
    /// Opens the list, then the mail of that id.
    void Open(const std::string& id) {
        // Works from the home screen and from the list, so a test can open several mails one after
        // the other. Already on the list, it does not look for the inbox button.
        if (UIManager::Navigation().CurrentViewId() != ViewConfigIds::UiMailboxView) {
            Game->Tap("InboxButton");
            Game->WaitForView(ViewConfigIds::UiMailboxView);
        }
        const auto entries = Scene::FindComponents<MailBoxEntryWidget>();
        // Looks for the widget by mail id, as names such as "Mail_0" follow the position in the
        // list. A widget without Data is skipped.
        const auto entry = std::ranges::find_if(entries, [&](const auto& e) { return e->Data && e->Data->ID == id; });
        // A fatal assertion in a helper leaves the helper only; the calling test goes on after
        // Open returns.
        ASSERT_NE(entry, entries.end()) << id;
        Tap((*entry)->Owner().Name());
        Game->WaitForView(ViewConfigIds::UiMailboxPopupView);
        Game->Frames(2);
    }
    void WaitForList() {
        Game->WaitUntil("the list",
                        [&] { return UIManager::Navigation().CurrentViewId() == ViewConfigIds::UiMailboxView; });
        Game->Frames(2);
    }
    /// Opens each mail and closes it again, checking that it opened without a picture.
    void OpenEachWithoutAPicture(std::initializer_list<std::string> ids) {
        for (const std::string& id : ids) {
            Open(id);
            Game->Frames(TransitionFrames);
            EXPECT_TRUE(Shown("Close")) << id;
            // Only what is shown is found.
            const auto elements = Scene::FindComponents<LayoutElement>();
            EXPECT_FALSE(std::ranges::any_of(elements, [](const auto& e) { return e->Owner().Name() == "Picture"; }))
                << id;
            Tap("Close");
            WaitForList();
        }
    }
    /// Taps through the reward views until the list is back.
    void ThroughRewards() {
        // The condition does work of its own: every time it is polled it may tap once, so it
        // passes through however many reward views there are. It ends on the list view and does
        // not tap while the mail popup is still up.
        Game->WaitUntil("the reward views", [&] {
            if (UIManager::Navigation().CurrentViewId() == ViewConfigIds::UiMailboxView)
                return true;
            if (UIManager::Navigation().CurrentViewId() == ViewConfigIds::UiMailboxPopupView)
                return false;
            // The tap throws when "Root" cannot be tapped at that moment, for example between two
            // views. That is no failure here, as the next poll tries again.
            try {
                Game->Tap("Root");
            } catch (const DriveException&) {
            }
            return false;
        });
        Game->Frames(2);
    }
};

TEST_F(MailboxScreens, TheInboxCountsTheUnreadAndAGiftIsPaidOnceByItsClaimButton) {
    const std::string gift = Send({.Header = "Gift", .Attachments = {"Currency:Coins:500"}});
    Send({.Header = "Second", .Icon = "icon_gift"});
    Send({.Header = "Third"});
    Home();
    EXPECT_EQ(InboxCount(), "3");
    EXPECT_EQ(InboxIcon(), "icon_gift");

    Game->Tap("InboxButton");
    Game->WaitForView(ViewConfigIds::UiMailboxView);
    Game->Frames(2);
    for (const char* entry : {"Mail_0", "Mail_1", "Mail_2"})
        EXPECT_TRUE(Shown(entry)) << entry;
    EXPECT_FALSE(Shown("Empty"));
    // Mail sent this very second, or dated after the device's clock, still says how long ago it came.
    for (const VisibleObject& object : EventSystem::VisibleObjects())
        EXPECT_FALSE(object.Text.ends_with("ago") && !std::ranges::any_of(object.Text, ::isdigit)) << object.Text;

    // The gift is opened twice. Closing it leaves the count at 3 and the gift claimable; claiming
    // it brings the count to 2 and removes it from the list at once, before any fetch. The fetch
    // afterwards then shows that the server agrees.
    const int before = Coins();
    Open(gift);
    EXPECT_TRUE(Shown("ClaimButton"));
    EXPECT_FALSE(Shown("AcceptButton"));
    Tap("Close");
    WaitForList();
    EXPECT_EQ(Manager().GetUnreadCount(), 3) << "A gift is read only by claiming it";

    Open(gift);
    Tap("ClaimButton");
    ThroughRewards();
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_EQ(Manager().GetUnreadCount(), 2);
    EXPECT_FALSE(Find(gift));

    Fetch();
    EXPECT_FALSE(Find(gift)) << "The server has it claimed";
    EXPECT_EQ(Manager().GetUnreadCount(), 2);
    EXPECT_EQ(Coins(), before + 500);
}

TEST_F(MailboxScreens, AKeptGiftReopensWithItsAcceptButtonAndAMailWithoutOneIsReadOnClosing) {
    const std::string kept = Send({.Header = "Kept", .Attachments = {"Currency:Coins:50"}, .Keep = "after-read"});
    const std::string note = Send({.Header = "Note", .Body = "Hello"});
    Home();
    Open(kept);
    Tap("ClaimButton");
    ThroughRewards();
    Open(kept);
    EXPECT_TRUE(Shown("AcceptButton"));
    EXPECT_FALSE(Shown("ClaimButton"));
    const auto rewards = Scene::FindComponents<ModularRewardWidget>();
    // The gift has one attachment, so one reward widget may be active. Inactive ones are not
    // counted.
    EXPECT_EQ(std::ranges::count_if(rewards, [](const auto& r) { return r->Owner().ActiveInHierarchy(); }), 1);
    // Taken after the claim has paid its 50 coins, so any further change would come from the
    // accept button.
    const int coins = Coins();
    Tap("AcceptButton");
    WaitForList();
    EXPECT_EQ(Coins(), coins) << "OK only closes";

    Open(note);
    Tap("Close");
    WaitForList();
    EXPECT_FALSE(Find(note)) << "Read, and gone";
    EXPECT_EQ(Manager().GetUnreadCount(), 0);
}

// In the leaving dialog "Positive" stays in the mail and "Negative" leaves for the address.
// Staying must not mark the mail as read, since the second half needs it still there to open the
// link.
TEST_F(MailboxScreens, StayKeepsTheLinkMailOpenAndLeaveOpensTheAddressAndReadsIt) {
    const std::string link = Send({.Header = "News", .Link = "https://tarnox.example/news", .LinkLabel = "Read"});
    Home();
    Open(link);
    Tap("OpenLinkButton");
    Game->WaitForView(ViewConfigIds::UiDialogWindowPopupView);
    Tap("Positive");
    Game->WaitUntil("the popup",
                    [&] { return UIManager::Navigation().CurrentViewId() == ViewConfigIds::UiMailboxPopupView; });
    EXPECT_FALSE(Find(link)->IsRead);

    Tap("OpenLinkButton");
    Game->WaitForView(ViewConfigIds::UiDialogWindowPopupView);
    Tap("Negative");
    WaitForList();
    EXPECT_EQ(Platform::UrlOpener::LastOpened(), "https://tarnox.example/news");
    // The opened address is checked in the journal file too, not just in the opener's memory.
    std::ifstream journal(Platform::Journal("urls").Path());
    std::stringstream lines;
    lines << journal.rdbuf();
    EXPECT_THAT(lines.str(), testing::HasSubstr("https://tarnox.example/news"));
    EXPECT_FALSE(Find(link)) << "Read, and gone";
}

TEST_F(MailboxScreens, BackOnTheLeavingDialogStaysInTheMailAndOpensNothing) {
    const std::string link = Send({.Header = "News", .Link = "https://tarnox.example/back", .LinkLabel = "Read"});
    Home();
    Open(link);
    Tap("OpenLinkButton");
    Game->WaitForView(ViewConfigIds::UiDialogWindowPopupView);
    // Back does not go through the Tap helper, so the wait for the dialog's transition has to be
    // made here.
    Game->Frames(TransitionFrames);
    Game->Back();
    Game->WaitUntil("the popup",
                    [&] { return UIManager::Navigation().CurrentViewId() == ViewConfigIds::UiMailboxPopupView; });
    // Waits once more after the popup is back, so that a late change of view, such as the popup
    // closing as well, would be caught by the checks below.
    Game->Frames(TransitionFrames);
    EXPECT_EQ(UIManager::Navigation().CurrentViewId(), ViewConfigIds::UiMailboxPopupView);
    EXPECT_FALSE(UIManager::Navigation().IsInHistory(ViewConfigIds::UiDialogWindowPopupView));
    // This address ends in /back, unlike the one in the link test, so an address opened by that
    // test cannot be mistaken for this one.
    EXPECT_NE(Platform::UrlOpener::LastOpened(), "https://tarnox.example/back");
    EXPECT_FALSE(Find(link)->IsRead);
}

TEST(MailPicture, SmallPicturesAreScaledUpWholeAndLargeOnesGetNoRoom) {
    // The first pair is the picture's size and the second the room expected. 300x200 becomes
    // 900x600, three times as large on both sides, and 1024x512 stays as it is. 1025x10 gets 0 by
    // 0 although it is low, so one side over the limit is enough; zero and negative sizes get no
    // room either.
    const struct {
        int Width, Height;
        float LaidOutWidth, LaidOutHeight;
    } cases[] = {{300, 200, 900, 600}, {1024, 512, 1024, 512}, {2048, 1024, 0, 0}, {600, 3000, 0, 0},
                 {1025, 10, 0, 0},     {0, 200, 0, 0},         {-4, 10, 0, 0}};
    for (const auto& c : cases) {
        const auto [width, height] = MailboxPopupSlice::PictureLayoutSize(c.Width, c.Height);
        EXPECT_EQ(width, c.LaidOutWidth) << c.Width << "x" << c.Height;
        EXPECT_EQ(height, c.LaidOutHeight) << c.Width << "x" << c.Height;
    }
}

// Carries the sizing above through to the popup: the text "300x200" must reach the layout element
// as 900 by 600. The test provides no picture data, so the room has to come from the stated size.
TEST_F(MailboxScreens, APictureOf300By200IsLaidOutAt900By600) {
    const std::string mail =
        Send({.Header = "Picture", .ImageUrl = "https://tarnox.example/p.png", .ImageSize = "300x200"});
    Home();
    Open(mail);
    const auto elements = Scene::FindComponents<LayoutElement>();
    const auto picture = std::ranges::find_if(elements, [](const auto& e) { return e->Owner().Name() == "Picture"; });
    ASSERT_NE(picture, elements.end());
    EXPECT_EQ((*picture)->PreferredWidth(), 900);
    EXPECT_EQ((*picture)->PreferredHeight(), 600);
}

TEST_F(MailboxScreens, TheBackKeyClosesThePopupAsItsCloseButtonDoes) {
    const std::string gift = Send({.Header = "Gift", .Attachments = {"Currency:Coins:500"}});
    const std::string note = Send({.Header = "Note", .Body = "Hello"});
    Home();
    const int coins = Coins();
    // Back is pressed on both kinds of mail because they end differently: the gift stays unread
    // and unpaid, while the note counts as read and leaves the list.
    for (const std::string& id : {gift, note}) {
        Open(id);
        Game->Frames(TransitionFrames);
        Game->Back();
        WaitForList();
    }
    ASSERT_TRUE(Find(gift));
    EXPECT_FALSE(Find(gift)->IsRead) << "A gift is read only by claiming it";
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(Find(note)) << "Read, and gone";
}

/// A server's mail as the mail list gives it, with a picture.
std::string ServerMail(const std::string& id, const std::string& url, const std::string& key,
                       const std::string& icon = "") {
    // The arguments are pasted in without escaping, so they must not contain quotes or
    // backslashes. The id doubles as the header. Leaving `url` empty and giving `key` names a
    // picture by id; the other way round asks for a download.
    return R"({"id": ")" + id + R"(", "sent": "2026-03-04T11:00:00Z", "header": ")" + id +
           R"(", "body": "Look", "attachments": [], "mailReadStrategy": 0, "inboxIcon": ")" + icon +
           R"(", "bodyImage": {"url": ")" + url + R"(", "key": ")" + key + R"(", "width": 64, "height": 64}})";
}

/// The warnings logged while it lives that name `id`.
class WarningsAbout {
public:
    explicit WarningsAbout(std::string id) : _id(std::move(id)) {}
    // Locks although it only reads, as a worker may be adding to the count; this is why the mutex
    // is mutable.
    int Count() const {
        const std::scoped_lock lock(_mutex);
        return _count;
    }

private:
    std::string _id;
    mutable std::mutex _mutex; // a worker may log too
    int _count = 0;
    // Declared last on purpose. Members are built in order and destroyed in reverse, so the hook
    // starts once the id, mutex and count exist and goes away before they do.
    EngineLog::Hook _hook{[this](LogType type, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        // The whole condition is worked out first and added as 0 or 1. Both parts must hold: a
        // warning, and a line that contains the id anywhere.
        _count += type == LogType::Warning && line.find(_id) != std::string_view::npos;
    }};
};

TEST_F(MailboxScreens, APictureThatNamesASpriteIsLeftOutAndTheMailOpens) {
    // What a server may send: a picture named by the inbox icon's id, which the home screen holds as a sprite, and a
    // downloaded one under a mail's id that is that same id.
    server->Serve("/v1.0/mail", R"({"mail": [)" + ServerMail("named", "", "default_inbox_icon") + ", " +
                                    ServerMail("default_inbox_icon", "https://tarnox.example/p.png", "") + "]}");
    const WarningsAbout warnings("default_inbox_icon");
    Home();
    // The case depends on this: the button must hold the id as a sprite before the mails ask for
    // it as a picture.
    ASSERT_EQ(InboxIcon(), "default_inbox_icon");
    OpenEachWithoutAPicture({"named", "default_inbox_icon"});
    // One warning for each of the two mails opened: one picture clashes by its key, the other by
    // the id of its mail.
    EXPECT_EQ(warnings.Count(), 2);
}

/// The errors logged while it lives.
class ErrorsLogged {
public:
    int Count() const { return _count; }

private:
    std::atomic<int> _count = 0; // a worker may log too
    // Comes after _count so that the counter exists before the first log line can arrive. An error
    // and an exception each add one.
    EngineLog::Hook _hook{
        [this](LogType type, std::string_view) { _count += type == LogType::Error || type == LogType::Exception; }};
};

TEST_F(MailboxScreens, AnIconOrAPictureThatNamesASoundOrAModelIsLeftOutWithAWarning) {
    const std::string sound = "sfx_speed_pad";
    const std::string model = "reward_token_box_model";
    // The names are crossed: "sounding" has the sound as its icon and the model as its picture,
    // "modelled" the reverse. Both kinds of asset are thus tried in both places with two mails.
    server->Serve("/v1.0/mail", R"({"mail": [)" + ServerMail("sounding", "", model, sound) + ", " +
                                    ServerMail("modelled", "", sound, model) + "]}");
    const ErrorsLogged errors;
    const WarningsAbout soundWarnings(sound);
    const WarningsAbout modelWarnings(model);
    Home();
    EXPECT_EQ(InboxIcon(), "default_inbox_icon") << "the button keeps its own";
    OpenEachWithoutAPicture({"sounding", "modelled"});
    EXPECT_EQ(errors.Count(), 0);
    // Each as an entry's icon and as a picture of the popup, and one of them by the inbox button too.
    EXPECT_GE(soundWarnings.Count(), 2);
    EXPECT_GE(modelWarnings.Count(), 2);
    // Two entries and two popups make four warnings, two for each name, and the inbox button adds
    // the fifth. Both mails have the same sending time, so the sum is checked instead of assuming
    // which icon the button tried.
    EXPECT_GE(soundWarnings.Count() + modelWarnings.Count(), 5);
}

TEST_F(MailboxScreens, AnIconThatAShownPictureHoldsIsLeftOut) {
    // The popup shows a sprite's id as a picture while nothing holds it as a sprite; a mail that comes later names it
    // as its icon.
    server->Serve("/v1.0/mail", R"({"mail": [)" + ServerMail("picture", "", "icon_gift") + "]}");
    Home();
    Open("picture");
    const Ref<RawImage> image = Scene::FindComponent<MailboxPopupSlice>()->Owner().GetComponentInChildren<RawImage>();
    // The texture must really have arrived before the popup is closed, or the id would not yet be
    // held as a picture and the later icon would meet no clash.
    Game->WaitUntil("the picture", [&] { return image && image->GetTexture(); });
    Tap("Close");
    WaitForList();
    // Created after the picture was shown, so that only warnings caused by the icon are counted.
    const WarningsAbout warnings("icon_gift");
    server->Serve("/v1.0/mail", R"({"mail": [)" + ServerMail("icon", "", "", "icon_gift") + "]}");
    Fetch();
    Game->Frames(TransitionFrames);
    EXPECT_TRUE(Shown("Mail_0"));
    EXPECT_EQ(warnings.Count(), 1) << "by its entry";
    // Going back to the main menu brings the inbox button into play, which tries the same icon and
    // raises the count from 1 to 2.
    Game->Back();
    Game->WaitForView(ViewConfigIds::UiMainMenuView);
    Game->Frames(2);
    EXPECT_EQ(warnings.Count(), 2) << "by the inbox button";
}

TEST_F(MailboxScreens, ADownloadedPictureTooLargeInBytesOrPixelsIsRefusedAndTheMailStillOpens) {
    const auto png = [](int width, int height) {
        // Four bytes for a pixel, all 180, so a 300x200 picture takes 240,000 bytes before
        // encoding.
        const Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height) * 4, 180)};
        const std::vector<std::byte> bytes = bitmap.EncodePng();
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    // Still a picture of 300x200, with bytes after its end.
    std::string heavy = png(300, 200);
    // One byte more than 4 MiB: 4,194,304 + 1. The padding follows the end of the PNG data, so
    // size in bytes is the one thing that differs from the small picture.
    heavy.resize((size_t{4} << 20) + 1, '\0');
    const struct {
        std::string Path, Body;
        bool Shown;
    } cases[] = {{"/small.png", png(300, 200), true},
                 {"/wide.png", png(2049, 8), false},
                 {"/tall.png", png(8, 2049), false},
                 {"/heavy.png", heavy, false}};
    std::vector<std::string> mails;
    for (const auto& c : cases) {
        server->Serve(c.Path, c.Body);
        // All four mails state 300x200, whatever the file really is. The stated size therefore
        // passes for each, and a refusal has to come from the downloaded data.
        mails.push_back(Send({.Header = c.Path,
                              .ImageUrl = "https://cdn." + std::string(Server::Domain) + c.Path,
                              .ImageSize = "300x200"}));
    }
    Home();
    std::vector<std::string> requested;
    for (size_t i = 0; i < mails.size(); ++i) {
        const auto& c = cases[i];
        Open(mails[i]);
        Game->WaitUntil("the download", [&] {
            // TakeRequests hands over what has come in and starts afresh, so the paths are
            // gathered across polls; a path seen in one poll would be missing from the next.
            std::ranges::copy(server->TakeRequests(), std::back_inserter(requested));
            return std::ranges::count(requested, c.Path) > 0;
        });
        Game->Frames(TransitionFrames);
        const auto elements = Scene::FindComponents<LayoutElement>();
        const auto picture =
            std::ranges::find_if(elements, [](const auto& e) { return e->Owner().Name() == "Picture"; });
        // The layout element must exist even for a refused picture, as its room comes from the
        // stated size. Only the texture tells whether the picture was accepted.
        ASSERT_NE(picture, elements.end());
        const Ref<RawImage> image = (*picture)->Owner().GetComponentInChildren<RawImage>();
        const bool shown = image && image->GetTexture();
        EXPECT_EQ(shown, c.Shown) << c.Path;
        EXPECT_TRUE(Shown("Close")) << c.Path;
        Tap("Close");
        WaitForList();
        EXPECT_FALSE(Find(mails[i])) << c.Path << " is read and gone";
    }
}

} // namespace
} // namespace VORN::Tarnox
