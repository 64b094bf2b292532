/*
 * Tests promo codes from the operator's side, through the game and by raw request. The operator's
 * functions write codes to the persistent folder, and the server answers redemptions from it, so a
 * test can add, change or remove a code while the game runs. In the game, a link starts a
 * redemption that ends in a reward view or a refusal dialog, and the fixture records each amount
 * paid to the wallet. An attempt whose reply is lost stays pending in the profile, so that
 * following the link again can still bring the coins once.
 */
#include "content/device/AppNetwork.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "meta/social/PromoCodesManager.h"
#include "platform/HttpClient.h"
#include "records/AppCore.h"
#include "records/economy/WalletModel.h"
#include "records/menus/UISeenModel.h"
#include "server/Promo.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/auth/DefaultAuthService.h"
#include "services/accounts/auth/DefaultAuthServiceBuilder.h"
#include "ui/ThinkingOverlay.h"
#include "ui/navigation/ViewConfigIds.h"

#include <nlohmann/json.hpp>

namespace VORN::Tarnox {
namespace {

using namespace testing;

TEST(PromoCodeOperator, RefusesWhatItCannotOfferAndForgetsRemovedCodes) {
    const std::filesystem::path folder = Platform::Folders::Persistent();
    struct Case {
        Server::PromoCode Code;
        std::string Reason;
    };
    // The fields are the code, its rewards, its expiry and its platform, in that order, so the
    // "windows" row passes an empty expiry to reach the platform. Each row must be refused with a
    // message that contains its reason.
    for (const Case& c : std::vector<Case>{
             {{"A", {}}, "at least one --reward"},
             {{"A", {"Currency:Coins"}}, "TYPE:ID:VALUE"},
             {{"A", {"Money:Coins:5"}}, "no reward type Money"},
             {{"A", {"Currency::5"}}, "needs an id"},
             {{"A", {"Currency:Coins:0"}}, "at least 1"},
             {{"A", {"Currency:Coins:5"}, "tomorrow"}, "ISO 8601"},
             {{"A", {"Currency:Coins:5"}, "2026-05-01T00:00:00"}, "with its zone"},
             {{"A", {"Currency:Coins:5"}, "", "windows"}, "google or ios"},
             {{"two words", {"Currency:Coins:5"}}, "without spaces"},
         }) {
        try {
            Server::AddPromoCode(folder, c.Code);
            // Reaching this line means that nothing was thrown. The failure is recorded and the
            // loop goes on to the next row.
            ADD_FAILURE() << c.Reason << " was accepted";
        } catch (const Server::PromoRefused& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.Reason));
        }
    }
    // A refused code must leave nothing behind in the folder.
    EXPECT_THAT(Server::ListPromoCodes(folder), IsEmpty());

    // The expiry is stored in UTC: midnight on 1 January at +02:00 becomes 22:00 on 31 December of
    // the year before.
    Server::AddPromoCode(folder, {"SPRING", {"Currency:Coins:500", "Currency:Keys:2"}, "2030-01-01T00:00:00+02:00"});
    Server::AddPromoCode(folder, {"APPLE", {"Currency:Coins:5"}, "", "ios"});
    const auto listed = Server::ListPromoCodes(folder);
    ASSERT_THAT(listed, SizeIs(2));
    // The list keeps the order of adding, not the alphabet's, so index 0 is SPRING and index 1 is
    // APPLE.
    const auto spring = nlohmann::json::parse(listed[0]);
    EXPECT_EQ(spring["expires"], "2029-12-31T22:00:00Z");
    EXPECT_EQ(spring["rewards"][1]["id"], "Keys");
    EXPECT_EQ(nlohmann::json::parse(listed[1])["platform"], "ios");

    Server::RemovePromoCode(folder, "SPRING");
    EXPECT_THAT(Server::ListPromoCodes(folder), SizeIs(1));
    EXPECT_THROW(Server::RemovePromoCode(folder, "SPRING"), Server::PromoRefused);
}

class PromoCodes : public GameTest {
protected:
    // Each test calls this itself instead of relying on SetUp, because a launch link has to be
    // handed over at the launch.
    void Start(std::string link = {}) {
        // This is read before the link is moved away, since a moved-from string has no dependable
        // content.
        const bool withCode = !link.empty();
        LaunchReturning(std::move(link));
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        const std::filesystem::path folder = Platform::Folders::Persistent();
        // The codes are stored before start-up finishes, because a launch link is redeemed during
        // start-up. One is valid, one has expired and one is for another platform.
        Server::AddPromoCode(folder, {"SPRING", {"Currency:Coins:500"}});
        Server::AddPromoCode(folder, {"OLD", {"Currency:Coins:5"}, "2020-01-01T00:00:00Z"});
        Server::AddPromoCode(folder, {"APPLE", {"Currency:Coins:5"}, "", "ios"});
        FinishStartUp();
        // Only changes whose origin is a promo code are recorded, so other coins cannot disturb
        // the checks. A launch code's payment is still caught, as it comes after this
        // subscription.
        Profile().Wallet->OnCurrencyUpdated.Add(this, [this](const Currency&, int change, RewardOrigin origin) {
            if (origin == RewardOrigin::Promocodes)
                Paid.push_back(change);
        });
        // A launch code brings up its reward view first, which has to be closed before the main
        // menu can be reached.
        if (withCode)
            Play("wait-view ui_get_single_reward_view\nwait 1.5\ntap OkButton\n");
        Play("wait-view ui_main_menu_view\nframes 10\n");
    }

    template <class T>
    T Await(const Task<T>& task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// The status and the coins of a redemption sent by hand, as the game sends it, with an account's token.
    std::pair<int, int> Redeem(const std::string& token, const std::string& code, std::optional<std::string> key) {
        nlohmann::json body{{"code", code}, {"platform", 1}};
        // Without a key the field is left out entirely, which differs from sending an empty one.
        if (key)
            body["key"] = *key;
        Platform::HttpRequest request{
            Platform::HttpMethod::Post, "https://api.tarnox.example/v1.0/promocode/redeem", {}, body.dump()};
        request.Headers.Set("Content-Type", "application/json");
        // An empty token sends no Authorization header, which is how the "no account" case is
        // made.
        if (!token.empty())
            request.Headers.Set("Authorization", "Bearer " + token);
        const Platform::HttpResponse answer = Await(AppCore::Network().HttpClient->Send(request));
        // Parsing without exceptions turns a body that is not JSON into a discarded value, so the
        // status is still returned, with 0 coins. Only the first attachment's value is read.
        const auto reply = nlohmann::json::parse(answer.Body, nullptr, false);
        const bool paid = answer.StatusCode == 200 && reply.contains("attachments");
        return {answer.StatusCode, paid ? reply["attachments"][0]["value"].get<int>() : 0};
    }

    /// Another player's identity token.
    std::string Other() {
        Auth::DefaultAuthServiceBuilder builder;
        builder.WithHttpBackend("https://api.tarnox.example", "v2.0");
        const auto other = builder.Build();
        Await(other->Register());
        return Await(other->ProvideIdentityToken()).Token;
    }

    // Returns a reference to the profile's own map, so each call sees its present entries, which
    // are keyed by code.
    static const OrderedMap<std::string, std::string>& Pending() { return Profile().UISeen->PendingPromoRedemptions; }

    void Follow(const std::string& code) { Play("link tarnox://promo?tarnox_promo_code=" + code + "\n"); }

    /// The refusal on top, then its dialog closed.
    void ExpectRefusal(const std::string& text) {
        Play("wait-view " + std::string(ViewConfigIds::UiDialogWindowPopupView) +
             "\nexpect-text Code not redeemed\nexpect-text " + text + "\ntap Positive\nframes 20\n");
    }

    std::optional<FaultyServer> server;
    std::vector<int> Paid; ///< Each amount that a code brought to the wallet.
};

TEST_F(PromoCodes, ALaunchLinkPaysAtTheHomeScreenAndTheSameCodeLaterIsRefused) {
    Start("tarnox://promo?tarnox_promo_code=SPRING");
    // The overlay must not be showing here, while the link followed below, with the game running,
    // must bring it up.
    EXPECT_FALSE(ThinkingOverlay::IsShowing()) << "A code of the launch is redeemed during start-up";
    EXPECT_THAT(Paid, ElementsAre(500));
    EXPECT_FALSE(AppManagers::PromoCodes().HasPendingClaims());

    Follow("SPRING");
    EXPECT_TRUE(ThinkingOverlay::IsShowing()) << "A link while the game runs waits under the busy overlay";
    ExpectRefusal("You have already redeemed this code.");
    EXPECT_FALSE(ThinkingOverlay::IsShowing());
    EXPECT_THAT(Paid, ElementsAre(500));
}

TEST_F(PromoCodes, EachRefusalShowsItsReasonAndTwoLinksInARowShowBoth) {
    Start();
    for (const auto& [code, text] : std::vector<std::pair<std::string, std::string>>{
             {"NOSUCH", "This code is not valid."},
             {"OLD", "This code has expired."},
             {"APPLE", "This code is not valid on this device."},
         }) {
        Follow(code);
        ExpectRefusal(text);
    }
    // The second link is followed before the first one's dialog is read. The texts of both dialogs
    // are gathered and checked together, so their order does not matter.
    Follow("NOSUCH");
    Follow("OLD");
    std::string shown;
    for (int dialog = 0; dialog < 2; ++dialog) {
        Play("wait-view " + std::string(ViewConfigIds::UiDialogWindowPopupView) + "\nframes 20\n");
        shown += Game->Tree();
        Play("tap Positive\nframes 20\n");
    }
    EXPECT_THAT(shown, AllOf(HasSubstr("This code is not valid."), HasSubstr("This code has expired.")));
    Play("wait-view ui_main_menu_view\n");
    EXPECT_THAT(Paid, IsEmpty());

    Platform::HttpNetwork::SetOffline(true);
    // SPRING is a valid code, so a refusal here can only be about the connection. Nothing is paid
    // for it.
    Follow("SPRING");
    ExpectRefusal("We can't reach our servers right now.");

    // A server that fails, or a page that is not the server's, says nothing about the code.
    Platform::HttpNetwork::SetOffline(false);
    for (const FaultyServer::Fault fault : {FaultyServer::Fault::ServerError, FaultyServer::Fault::Html}) {
        server->Fail("/promocode", fault);
        Follow("NOSUCH");
        ExpectRefusal("We can't reach our servers right now.");
    }
}

TEST_F(PromoCodes, TheServerAnswersARepeatOfAnAttemptAsItFirstDidAndOnlyToItsAccount) {
    Start();
    const std::string ann = Await(AppManagers::Auth().ProvideIdentityToken()).Token, bob = Other();
    // Both keys are 32 characters long. The rows below reuse them to tell a repeated attempt from
    // a new one.
    const std::string first(32, 'a'), second(32, 'b');
    struct Case {
        std::string Why;
        std::string Token;
        std::optional<std::string> Key;
        std::pair<int, int> Answer;
    };
    // The rows run in order on one server and build on each other. The first pays 500 and its
    // repeat gets the same answer, while a new key from the same account gets 409. The other
    // account can still be paid under the second key, but the first key then brings it 409, not
    // the first account's answer.
    for (const Case& c : std::vector<Case>{
             {"the first attempt", ann, first, {200, 500}},
             {"its repeat", ann, first, {200, 500}},
             {"another attempt", ann, second, {409, 0}},
             {"an attempt without a key", ann, std::nullopt, {409, 0}},
             {"no account", "", first, {401, 0}},
             {"another account's first", bob, second, {200, 500}},
             {"another account with the first's key", bob, first, {409, 0}},
             {"a key too short", ann, "abc", {400, 0}},
             {"a key too long", ann, std::string(65, 'a'), {400, 0}},
             {"a key with a quote", ann, std::string(31, 'a') + "'", {400, 0}},
         })
        EXPECT_EQ(Redeem(c.Token, "SPRING", c.Key), c.Answer) << c.Why;

    // A repeat gets what the first attempt got, whatever the code offers now.
    Server::AddPromoCode(Platform::Folders::Persistent(), {"SPRING", {"Currency:Coins:900"}});
    EXPECT_EQ(Redeem(ann, "SPRING", first), std::pair(200, 500));
    Server::RemovePromoCode(Platform::Folders::Persistent(), "SPRING");
    EXPECT_EQ(Redeem(ann, "SPRING", first).first, 404);
    // Requests sent by hand do not pass through the game's redemption, so the wallet stays
    // untouched.
    EXPECT_THAT(Paid, IsEmpty());
}

TEST_F(PromoCodes, AReplyLostAfterTheServerGrantedPaysOnceWhenTheLinkIsFollowedAgain) {
    Start();
    int coins = 100;
    for (const FaultyServer::Fault fault : {FaultyServer::Fault::ServerError, FaultyServer::Fault::CutShort,
                                            FaultyServer::Fault::Html, FaultyServer::Fault::Hostile}) {
        const std::string code = fmt::format("LOST{}", static_cast<int>(fault));
        // The amount rises before each use, giving 101, 102, 103 and 104, and each fault has its
        // own code. A payment can therefore be matched to the round it belongs to.
        Server::AddPromoCode(Platform::Folders::Persistent(), {code, {fmt::format("Currency:Coins:{}", ++coins)}});
        server->Fail("/promocode", fault);
        Follow(code);
        ExpectRefusal("We can't reach our servers right now.");
        // The attempt has to stay pending after the lost reply. If it were forgotten, the next try
        // would count as a new attempt and be refused as already redeemed.
        EXPECT_TRUE(Pending().contains(code)) << code;

        server->Heal();
        Follow(code);
        Play("wait-view ui_get_single_reward_view\nwait 1.5\ntap OkButton\nwait-view ui_main_menu_view\n");
        EXPECT_THAT(Paid, ElementsAre(coins)) << code;
        EXPECT_FALSE(Pending().contains(code)) << code;
        // With the payment made and the pending entry gone, the same link now starts a new
        // attempt, which the server refuses.
        Follow(code);
        ExpectRefusal("You have already redeemed this code.");
        // Cleared so that the next round sees only its own payment.
        Paid.clear();
    }

    // Two links at once send one attempt twice; its answer pays once.
    Server::AddPromoCode(Platform::Folders::Persistent(), {"TWICE", {"Currency:Coins:300"}});
    Follow("TWICE");
    Follow("TWICE");
    // The extra frames at the end leave time for a second payment to show up before the amounts
    // are checked.
    Play("wait-view ui_get_single_reward_view\nwait 1.5\ntap OkButton\nwait-view ui_main_menu_view\nframes 60\n");
    EXPECT_THAT(Paid, ElementsAre(300));
    EXPECT_THAT(Pending(), IsEmpty()) << "A refusal read forgets its attempt, and a payment its own";
}

} // namespace
} // namespace VORN::Tarnox
