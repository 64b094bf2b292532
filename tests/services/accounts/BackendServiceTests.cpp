/*
 * Drives the backend services inside a launched game and checks what they would put on the wire
 * and how they read the answers. Requests end in a recorder that keeps them, in resolvers that
 * answer from code, or in files chosen by the settings. The fixture launches the game and starts a
 * test server; each test then finishes the start-up itself, which leaves room to make the server
 * refuse first. Results are awaited by running the game's frames. The last test needs no game, as
 * it checks only how a request is mapped to a file.
 */
#include "foundation/logging/LogChannels.h"
#include "foundation/settings/Settings.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/Mail.h"
#include "services/accounts/backend/AppServices.h"
#include "services/accounts/backend/AppServicesSettings.h"
#include "services/accounts/backend/ChallengesService.h"
#include "services/accounts/backend/FriendsService.h"
#include "services/accounts/backend/MailBoxService.h"
#include "services/accounts/backend/MockHttpClientEditor.h"
#include "services/accounts/backend/MockMailBoxServiceResolver.h"
#include "services/accounts/backend/MockRequestResolver.h"
#include "services/accounts/backend/PromoCodeService.h"
#include "services/accounts/backend/TopRunService.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;
using Platform::HttpMethod;

/// Answers every request 200 with `Body`, and keeps what it was sent.
struct Recorder : Platform::HttpClient {
    // Takes the request by value and moves it into the list, so tests can look at it after the
    // call has ended. Requests stand in the order in which they were sent.
    Task<Platform::HttpResponse> Send(Platform::HttpRequest request, CancellationToken) override {
        Sent.push_back(std::move(request));
        co_return Platform::HttpResponse{.StatusCode = 200, .Body = Body};
    }

    std::vector<Platform::HttpRequest> Sent;
    // Shaped like an error although the status is 200. This shows that success follows the status,
    // while "error" and "kind" are read all the same.
    std::string Body = R"({"error":"late","kind":3})";
};

/// A client with the base's calls in reach.
struct Probe : AppServiceBase {
    Probe() : AppServiceBase("probe") {}

    Task<BaseResponse> Call(std::string_view url) const { return CallGet<BaseResponse>(url); }
    // Takes a full URL and a separate query, and reads the body with a function of its own. That
    // function sets Profile alone, so a RawResponse or StatusCode in the result was filled in by
    // the base.
    Task<GetProfileResponse> Unsigned(std::string url, std::string_view query) const {
        return GetNoAuth<GetProfileResponse>(std::move(url), query, [](const std::string& body) {
            GetProfileResponse read;
            read.Profile = body;
            return read;
        });
    }
};

const Log Logger = LogChannels::Engine("AppServices", LogLevel::Error);

class Backend : public GameTest {
protected:
    // Leaves the start-up unfinished, so a test can still change the server or the files before it
    // calls FinishStartUp.
    void SetUp() override {
        LaunchReturning();
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
    }

    /// Points `service` at the test backend, its requests answered by `recorder`.
    template <class Service>
    void Attach(Service& service) {
        // The first call gives the address that relative paths are put under, the second the log
        // and the client that carries the requests.
        service.Setup("https://b.example");
        service.Setup(Logger, recorder);
    }

    template <class T>
    T Await(const Task<T>& task) {
        // The game has to keep running while a task is under way, so this steps it until the task
        // completes and only then reads the result.
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
        return task.Result();
    }

    std::optional<FaultyServer> server;
    Shared<Recorder> recorder = New<Recorder>();
};

TEST_F(Backend, ACallGoesUnderItsVersionWithTheTokenAndAnUnsignedOneWithout) {
    FinishStartUp();
    Probe probe;
    Attach(probe);
    probe.Setup(Logger, New<Recorder>()); // The first resolver stays, with its client.
    const BaseResponse called = Await(probe.Call("scores/top"));
    EXPECT_TRUE(called.IsSuccess);
    EXPECT_EQ(called.error, "late");
    EXPECT_EQ(called.kind, 3);

    const GetProfileResponse read = Await(probe.Unsigned("https://c.example/latest.json", "branch=main"));
    EXPECT_EQ(read.Profile, recorder->Body);
    EXPECT_EQ(read.RawResponse, recorder->Body);
    EXPECT_EQ(read.StatusCode, 200);

    // The service names /v2.0 as its version, yet this call goes out under /v3.0. A single call
    // can have a version of its own, so its address does not follow from ServiceVersion.
    TopRunService topRun;
    Attach(topRun);
    Await(topRun.GetTournamentGroup());
    EXPECT_EQ(topRun.ServiceVersion(), "/v2.0");

    // The count also proves that the second recorder, given to the probe above, took none of the
    // requests. It is an ASSERT because the lines below index the list.
    ASSERT_EQ(recorder->Sent.size(), 3u);
    EXPECT_EQ(recorder->Sent[0].Url, "https://b.example/v1.0/scores/top");
    EXPECT_THAT(recorder->Sent[0].Headers.Find("Authorization"), Optional(StartsWith("Bearer ")));
    EXPECT_EQ(recorder->Sent[1].Url, "https://c.example/latest.json?branch=main");
    EXPECT_EQ(recorder->Sent[1].Headers.Find("Authorization"), std::nullopt);
    EXPECT_EQ(recorder->Sent[2].Url, "https://b.example/v3.0/tournament/group");
}

// Slashes become %2F and the question mark %3F, while the dots stay. Unescaped, "../" would climb
// out of the challenge path and "?" would start a query.
TEST_F(Backend, AChallengeIdFromTheDataStaysOneSegmentOfItsPath) {
    FinishStartUp();
    ChallengesService challenges;
    Attach(challenges);
    Await(challenges.GetChallengeGroup("daily/../profile?x"));
    ASSERT_EQ(recorder->Sent.size(), 1u);
    EXPECT_EQ(recorder->Sent[0].Url, "https://b.example/v2.0/challenge/daily%2F..%2Fprofile%3Fx/group");
}

// The attempt's key travels only when there is one; the server takes a body without it as a plain redemption.
TEST_F(Backend, ARedemptionSendsTheCodeAndPlatformAndItsKeyOnlyWhenItHasOne) {
    FinishStartUp();
    PromoCodeService promoCodes;
    Attach(promoCodes);
    Await(promoCodes.RedeemPromoCode("SPRING"));
    Await(promoCodes.RedeemPromoCode("SPRING", "attempt-0123456789"));
    ASSERT_EQ(recorder->Sent.size(), 2u);
    EXPECT_EQ(recorder->Sent[0].Method, HttpMethod::Post);
    EXPECT_EQ(recorder->Sent[0].Url, "https://b.example/v1.0/promocode/redeem");
    // The whole text is compared, so the order of the keys and the platform as a number are part
    // of the check, and so is the absence of an empty "key".
    EXPECT_EQ(recorder->Sent[0].Body, R"({"code":"SPRING","platform":1})");
    EXPECT_EQ(recorder->Sent[1].Body, R"({"code":"SPRING","platform":1,"key":"attempt-0123456789"})");
}

TEST_F(Backend, WithoutAnIdentityEvenAnUnsignedCallSendsNothing) {
    // Has to come before the start-up is finished, so that the game gets no identity from the
    // server.
    server->Refuse();
    FinishStartUp();
    Probe probe;
    probe.Setup(Logger, recorder);
    const GetProfileResponse response = Await(probe.Unsigned("https://c.example/latest.json", ""));
    EXPECT_FALSE(response.IsSuccess);
    // Nothing was sent, so this 503 is made on the client's side. Callers thus meet a failed
    // response here and not an exception.
    EXPECT_EQ(response.StatusCode, 503);
    EXPECT_EQ(response.Version, 1);
    EXPECT_THAT(recorder->Sent, IsEmpty());
}

TEST_F(Backend, TheMockMailBoxHasOneTestMailAndOtherMocksAnswerNotFound) {
    FinishStartUp();
    MailBoxService mailBox;
    mailBox.Setup(New<MockMailBoxServiceResolver>("mailbox", Logger, nullptr));
    const MailResponse mail = Await(mailBox.GetMail());
    ASSERT_TRUE(mail.IsSuccess);
    ASSERT_THAT(*mail.Mailbox, SizeIs(1));
    EXPECT_EQ(mail.Mailbox->front()->Header, "Test header");
    const MailClaimResponse claim = Await(mailBox.ClaimMail({mail.Mailbox->front()->ID}));
    ASSERT_THAT(claim.Attachments, SizeIs(1));
    EXPECT_EQ(*claim.Attachments[0], RewardItemData(RewardType::Currency, "Coins", 100));
    // The test mail box has no answer for reading a mail, and such a request gives 404 instead of
    // failing the task.
    EXPECT_EQ(Await(mailBox.ReadMail({"x"})).StatusCode, 404);

    FriendsService friends;
    auto mock = New<MockRequestResolver>("friends", Logger, nullptr);
    mock->RegisterResolver<GetFriendsResponse>(HttpMethod::Get, "friends", [] {
        GetFriendsResponse found;
        found.IsSuccess = true, found.total = 2;
        return found;
    });
    friends.Setup(mock);
    EXPECT_EQ(Await(friends.GetFriends()).total, 2);
    EXPECT_NE(mock->Get(HttpMethod::Get, "https://b.example/v2.0/friends?x=1"), nullptr);
    EXPECT_EQ(mock->Get(HttpMethod::Post, "https://b.example/v2.0/friends"), nullptr);
    const BaseResponse unknown = Await(friends.PostMetrics({}));
    EXPECT_FALSE(unknown.IsSuccess);
    EXPECT_EQ(unknown.StatusCode, 404);
    EXPECT_EQ(unknown.RawResponse, "");
}

/// The settings file of a developer who mocks the mail box with files and the friends with a resolver.
class MockedBackend : public Backend {
protected:
    // Both files must be in place before the base launches the game, which picks its mocks by the
    // settings.
    void SetUp() override {
        const std::filesystem::path folder = Platform::Folders::Persistent();
        Platform::WriteFile(folder / "settings/app_services_settings.json",
                            R"({"MailBox": {"Mock": 1}, "Friends": {"Mock": 2, "DelayInMS": 500}})");
        // The path spells out the request: service, version, path and method, then response.json.
        Platform::WriteFile(folder / "Test/ServicesMockData/mailbox/v1.0/mail/get/response.json",
                            R"({"mail": [{"id": "m1", "header": "From a file"}]})");
        Backend::SetUp();
    }
};

// Uses the services that the game set up itself, without Attach, so the settings file alone
// decides who answers.
TEST_F(MockedBackend, TheSettingsPutTheGamesOwnServicesOnTheirMocks) {
    FinishStartUp();
    MailBoxService& mailBox = AppServices::Instance().MailBox;
    const MailResponse mail = Await(mailBox.GetMail());
    ASSERT_TRUE(mail.IsSuccess);
    ASSERT_THAT(*mail.Mailbox, SizeIs(1));
    EXPECT_EQ(mail.Mailbox->front()->Header, "From a file");
    EXPECT_EQ(Await(mailBox.ReadMail({"m1"})).StatusCode, 404);

    AppServicesSettings& settings = *Settings::Fetch<AppServicesSettings>();
    // The file says "Friends" and is asked for "friends", so the name's case does not matter. The
    // mail box has no status in the file and shows the default of 200.
    EXPECT_EQ(settings.Get("friends").DelayInMS, 500);
    EXPECT_EQ(settings.Get("mailbox").DefaultStatusCode, 200);
    // Changed on the live settings object, and the very next call follows it: the enforced 409
    // wins over the answer file that is still there.
    settings.MailBox.EnforceStatusCode = true;
    settings.MailBox.DefaultStatusCode = 409;
    EXPECT_EQ(Await(mailBox.GetMail()).StatusCode, 409);

    int frames = 0;
    const Task<GetFriendsResponse> friends = AppServices::Instance().Friends.GetFriends();
    // The condition is checked as the game steps, so counting in it measures the wait. With a
    // delay of 500 ms, 25 steps allow up to 20 ms for each. No answer was registered, hence the
    // 404 at the end.
    Game->WaitUntil("the friends", [&] { return ++frames, friends.IsCompleted(); });
    EXPECT_EQ(friends.Result().StatusCode, 404);
    EXPECT_GE(frames, 25); // Half a second of frames.
}

TEST(MockHttpClient, AnAnswersFileFollowsThePathAndNeverLeavesTheServicesFolder) {
    const std::filesystem::path root = "/data";
    // The first URL loses its host and query, and "/v1.0/mail" with GET becomes
    // "v1.0/mail/get/response.json". A doubled slash counts as one. A path that climbs with ".."
    // and the PUT give an empty name, meaning no file. Only paths are worked out, so "/data" need
    // not exist.
    const struct {
        HttpMethod Method;
        const char* Url;
        const char* File;
    } cases[] = {
        {HttpMethod::Get, "https://b.example/v1.0/mail?x=1",
         "/data/Test/ServicesMockData/mailbox/v1.0/mail/get/response.json"},
        {HttpMethod::Post, "/v1.0/mail/claim",
         "/data/Test/ServicesMockData/mailbox/v1.0/mail/claim/post/response.json"},
        {HttpMethod::Get, "https://b.example//v1.0/mail",
         "/data/Test/ServicesMockData/mailbox/v1.0/mail/get/response.json"},
        {HttpMethod::Get, "https://b.example/v1.0/../../x", ""},
        {HttpMethod::Put, "https://b.example/v1.0/mail", ""},
    };
    for (const auto& [method, url, file] : cases)
        EXPECT_EQ(MockHttpClientBase::ResponseFile(root, "mailbox", {.Method = method, .Url = url}), file) << url;
}

} // namespace
} // namespace VORN::Tarnox
