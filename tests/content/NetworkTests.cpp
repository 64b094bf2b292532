/*
 * Checks URL joining, the limit on requests in flight, the connection listener and the choice of
 * server. Two tests put a fake below the class they check, which records what reaches it and
 * answers as the test decides; others send requests through a real requester to servers started in
 * the test. Results arrive over time, so the tests run frames or await a task before they check.
 * The listener is one shared instance, so a test that uses it first calls Initialize with its own
 * requester.
 */
#include "content/network/HttpRequester.h"
#include "content/network/IHttpRequester.h"
#include "content/network/LocalServices.h"
#include "content/network/NetworkConnectionListener.h"
#include "content/network/NetworkException.h"
#include "content/network/OfflineException.h"
#include "content/network/TimeoutException.h"
#include "content/network/Urls.h"
#include "game_support/FaultyServer.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "server/LocalServer.h"
#include "support/EngineTest.h"

namespace VORN::Network {
namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;
using testing::ElementsAre;

// The host lies under a domain reserved for examples, so a 200 for it has to come from a local
// server.
constexpr const char* Ping = "https://api.tarnox.example/ping";

class Networking : public EngineTest {
protected:
    // Makes a new requester for the one request and waits for its end. A failed request leaves
    // here as an exception, which the tests below match by type.
    static int StatusOf(HttpRequest request) { return Await(New<HttpRequester>(Log())->Request(request)).StatusCode; }
};

TEST(Urls, ResolveAndEscape) {
    // The base gives up its query and its last segment, so x takes the place of b. For ../../x/..
    // the first step up leaves /a/, the second stays at the root, and x/.. cancels itself.
    for (const auto& [reference, resolved] : std::map<std::string, std::string>{{"x?q=/", "https://h/a/x?q=/"},
                                                                                {"/x", "https://h/x"},
                                                                                {"../../x/..", "https://h/"},
                                                                                {"//g/x", "https://g/x"},
                                                                                {"ftp://g", "ftp://g"}})
        EXPECT_EQ(RelativeFromPath("https://h/a/b?old", reference), resolved);
    // Slashes stay as separators, while a space or question mark inside a segment is encoded. A ..
    // segment is refused with an exception rather than escaped.
    EXPECT_EQ(EscapePath("a b/c?d"), "a%20b/c%3Fd");
    EXPECT_THROW(EscapePath("a/../b"), ArgumentException);
}

TEST_F(Networking, AFifthRequestWaitsForASlot) {
    // Leaves requests open until the test completes their sources. A deque keeps its elements in
    // place as it grows at the end, so earlier sources stay valid.
    struct SilentClient : Platform::HttpClient {
        Task<HttpResponse> Send(HttpRequest, CancellationToken) override { return Sent.emplace_back().GetTask(); }
        std::deque<TaskSource<HttpResponse>> Sent;
    };
    const auto client = New<SilentClient>();
    const auto requester = New<HttpRequester>(Log(), client);
    const CancellationSource impatient;
    for (int count = 0; count < 5; ++count)
        requester->Request({.Url = Ping});
    const auto sixth = requester->Request({.Url = Ping}, impatient.Token());
    // Six requests were made, but four reach the client; the fifth and sixth wait in the
    // requester.
    EXPECT_EQ(client->Sent.size(), 4u);

    impatient.Cancel();
    // A request cancelled while it still waits for a slot ends as a timeout, without any answer
    // from the client.
    EXPECT_THROW(Await(sixth), TimeoutException);
    client->Sent.front().TrySetResult(HttpResponse{});
    RunFrames();
    EXPECT_EQ(client->Sent.size(), 5u);

    // The requests in flight hold the requester, which holds their answers: end them all.
    for (size_t index = 0; index < client->Sent.size(); ++index)
        client->Sent[index].TrySetResult(HttpResponse{});
    RunFrames();
}

TEST_F(Networking, TheListenerBacksOffWhileOnlineAndConfirmsALoss) {
    // Notes the time since the previous request, rounded down, and answers at once with the
    // current Status.
    struct Pinged : IHttpRequester {
        Task<HttpResponse> Request(HttpRequest, CancellationToken) override {
            Gaps.push_back(std::floor(Time::RealTime() - std::exchange(Last, Time::RealTime())));
            co_return {.StatusCode = Status};
        }
        int Status = 200;
        double Last = Time::RealTime();
        std::vector<int> Gaps; ///< Whole seconds.
    };
    const auto pinged = New<Pinged>();
    std::vector<bool> changes;
    NetworkConnectionListener& listener = NetworkConnectionListener::Instance();
    listener.InternetAvailabilityChanged.Add([&](bool online) { changes.push_back(online); });
    listener.Initialize(pinged, {});
    RunUntil([&] { return pinged->Gaps.size() == 12; }, 300);
    // While online the gap grows by 3 seconds up to 30 and stays there. Taking the list out
    // empties it, so the next wait counts from zero.
    EXPECT_THAT(std::exchange(pinged->Gaps, {}), ElementsAre(0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 30));

    pinged->Status = 500;
    RunUntil([&] { return pinged->Gaps.size() == 4; });
    // The first failed check still comes at the old gap of 30. A second follows at once to confirm
    // the loss, then checks repeat every 3 seconds, and listeners hear of the loss once.
    EXPECT_THAT(pinged->Gaps, ElementsAre(30, 0, 3, 3));
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Networking, TheListenerFollowsARealServerAndItsClock) {
    FaultyServer server;
    const DateTime noon(2031, 5, 6, 12, 0, 0, DateTimeKind::Utc);
    // The clock is fixed only for the check. Once it is back to normal, the listener must carry
    // noon forward by the time that has passed, so two seconds later it reads about 12:00:02.
    DateTime::SetClock([=] { return noon; });
    NetworkConnectionListener& listener = NetworkConnectionListener::Instance();
    listener.Initialize(New<HttpRequester>(Log()), {});
    EXPECT_TRUE(Await(listener.ScheduleInternetConnectionCheck()));
    DateTime::SetClock({});
    RunSeconds(2);
    EXPECT_NEAR((listener.ServerTime() - noon).TotalSeconds(), 2, 0.1);

    server.Refuse();
    EXPECT_FALSE(Await(listener.ScheduleInternetConnectionCheck()));
    server.Heal();
    EXPECT_TRUE(RunUntil([&] { return listener.IsInternetAvailable(); }));
}

TEST_F(Networking, TheGameFindsItsOwnServerOrNoneWhenOffline) {
    {
        const LocalServices services({});
        EXPECT_EQ(StatusOf({.Url = Ping}), 200);
    }
    const LocalServices services({.Offline = true});
    EXPECT_THROW(StatusOf({.Url = Ping}), OfflineException);
}

TEST_F(Networking, AnotherServerIsTrustedOnlyWithItsOwnCertificate) {
    const Platform::TemporaryFolder folder, otherFolder;
    const Server::LocalServer server(folder.Path()), other(otherFolder.Path());
    EXPECT_THROW(Server::LocalServer(otherFolder.Path(), server.Port()), IOException);
    // No certificate has been stored yet, so naming a server by address fails at construction. The
    // file must therefore be written after this check.
    EXPECT_THROW(LocalServices({.Server = server.Address()}), IOException);

    Platform::WriteFile(Platform::Folders::Persistent() / LocalServices::CertificateFile, server.Certificate());
    {
        // The stored certificate belongs to the first server, so services start for the other one
        // but the request to it fails.
        const LocalServices services({.Server = other.Address()});
        EXPECT_THROW(StatusOf({.Url = Ping}), NetworkException);
    }
    const LocalServices services({.Server = server.Address()});
    EXPECT_EQ(StatusOf({.Url = Ping}), 200);
}

} // namespace
} // namespace VORN::Network
