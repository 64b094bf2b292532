/*
 * Checks how the HTTP client ends when a server breaks the rules of TLS, framing or pace, by the
 * body it returns, the cause and time of its failure or what the server saw. The fixture runs a
 * plain and a TLS HostileServer for each test and routes example hosts to their ports. Tests queue
 * their replies before they send, because a request that finds the queue empty has its connection
 * closed unanswered. A request the server has read whole uses up one reply, so a script has to
 * allow for any request the client repeats. Routes and SSL_CERT_FILE can outlast a test, so the
 * fixture's destructor resets both.
 */
#include "platform/HostileServer.h"
#include "platform/HttpClient.h"
#include "support/EngineTest.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace VORN::Platform {
namespace {

using Cause = HttpException::Cause;
using Ending = HostileServer::Reply::Ending;
using namespace std::chrono_literals;

// On Linux ru_maxrss is in kilobytes and is the process's highest use so far. It does not fall, so
// the difference of two readings shows only growth beyond the earlier peak.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Routes "*.hostile.example" to a plain server and "*.secure.example" to one over TLS whose certificate names
/// "a.secure.example" alone, trusting that certificate.
class HttpHostile : public EngineTest {
protected:
    // The members are built before this body runs, so both servers have their ports and the
    // certificate exists.
    HttpHostile() {
        HttpNetwork::AddRoute({"*.hostile.example", Address(plain)});
        Route("*.secure.example", credentials.Certificate);
    }

    // The client and both servers still exist while this body runs, so the workers are waited for
    // before any of them goes. Unsetting a variable that the test left alone does nothing.
    ~HttpHostile() override {
        HttpNetwork::ClearRoutes();
        Workers::WaitUntilIdle();
        unsetenv("SSL_CERT_FILE");
    }

    static std::string Address(const HostileServer& server) { return "127.0.0.1:" + std::to_string(server.Port()); }
    // Leads to the TLS server whatever the host is called, so a test can ask for a name that the
    // certificate lacks.
    void Route(std::string host, std::string certificate) {
        HttpNetwork::AddRoute({std::move(host), Address(secure), std::move(certificate)});
    }

    /// The failure's cause and how long the request took.
    std::pair<std::optional<Cause>, std::chrono::duration<double>> Outcome(HttpRequest request) {
        // An empty cause means that the request succeeded. An exception of another type is not
        // caught and fails the test.
        const auto start = std::chrono::steady_clock::now();
        std::optional<Cause> cause;
        try {
            Await(client.Send(std::move(request)));
        } catch (const HttpException& error) {
            cause = error.Reason;
        }
        return {cause, std::chrono::steady_clock::now() - start};
    }

    HttpClient client;
    HostileServer plain;
    // Declared before `secure`, which is built from it: members are initialized in the order of
    // their declaration.
    const TestCredentials credentials = MakeCertificate("a.secure.example");
    HostileServer secure{credentials};
};

// The first request shows the server's certificate accepted where the route names it. Of the four
// cases after it, only the route that names no certificate is expected to succeed, by way of
// SSL_CERT_FILE.
TEST_F(HttpHostile, TrustsOverTlsOnlyTheRoutesCertificateForTheHostItNames) {
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    secure.Script({{ok}});
    EXPECT_EQ(Await(client.Send({.Url = "https://a.secure.example/"})).Body, "ok");

    // The system's certificates are stood in for by a file that trusts the server.
    const std::filesystem::path system =
        std::filesystem::temp_directory_path() / ("tarnox-trust-" + std::to_string(getpid()) + ".pem");
    // The temporary stream is closed at the end of this statement, so the file is whole before a
    // request can need it.
    std::ofstream(system) << credentials.Certificate;
    setenv("SSL_CERT_FILE", system.c_str(), 1);
    struct Case {
        const char* What;
        std::string Host;
        std::string Certificate; ///< That the route trusts.
        bool Trusted;
    };
    // The first case's certificate bears the right name but has a key of its own, so a check of
    // the name alone would wrongly accept it.
    const Case cases[] = {
        {"another certificate", "a.secure.example", MakeCertificate("a.secure.example").Certificate, false},
        {"a name the certificate lacks", "b.secure.example", credentials.Certificate, false},
        {"the system's, where the route names another", "a.secure.example",
         MakeCertificate("a.secure.example").Certificate, false},
        {"the system's, where the route names none", "a.secure.example", "", true},
    };
    for (const Case& test : cases) {
        // Drops the fixture's wildcard route and the previous case's, so that this case's route is
        // the only one that can match.
        HttpNetwork::ClearRoutes();
        Route(test.Host, test.Certificate);
        // A refused connection leaves its reply in the queue. All of them are the same text, so
        // the last case gets the right answer whichever it takes.
        secure.Script({{ok}});
        const auto [cause, took] = Outcome({.Url = "https://" + test.Host + "/"});
        EXPECT_EQ(cause, test.Trusted ? std::nullopt : std::optional(Cause::Other)) << test.What;
    }
    std::filesystem::remove(system);
}

TEST_F(HttpHostile, RefusesARoutesPortOutsideOneTo65535RatherThanCutIt) {
    // A listener on a port low enough that the same port plus 65536 still has five digits, which cut to 16 bits names
    // it again.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    // With port 20000 the route says 85536, which cut to 16 bits is 20000 again. The highest port
    // tried, 33999, gives 99535, still five digits.
    int port = 20000;
    for (sockaddr_in address{
             .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
         port < 34000; ++port) {
        address.sin_port = htons(static_cast<uint16_t>(port));
        // A failed bind leaves the socket unbound, so the same one tries the next port. Reaching
        // 34000 means that none was free.
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
    }
    ASSERT_LT(port, 34000);
    ASSERT_EQ(listen(listener, 4), 0);
    client.TimeoutSeconds = 2;
    for (const int routed : {port + 65536, 0}) {
        HttpNetwork::AddRoute({"a.wrapped.example", "127.0.0.1:" + std::to_string(routed)});
        // Keeps the whole exception, since the message is checked as well as the cause: it has to
        // name the limit.
        std::optional<HttpException> failure;
        try {
            Await(client.Send({.Url = "http://a.wrapped.example/"}));
        } catch (const HttpException& error) {
            failure = error;
        }
        ASSERT_TRUE(failure.has_value()) << routed;
        EXPECT_EQ(failure->Reason, Cause::Other) << routed << ": " << failure->what();
        EXPECT_THAT(failure->what(), testing::HasSubstr("65535")) << routed;
        // A timeout of zero looks without waiting. The kernel completes a connection before anyone
        // accepts it, so a client that had reached the port would already show here.
        pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
        const bool reached = poll(&waiting, 1, 0) > 0;
        EXPECT_FALSE(reached) << routed << " reached port " << port;
        // Takes the connection off the queue, or the next turn would count it as its own.
        if (reached)
            close(accept(listener, nullptr, nullptr));
    }
    close(listener);
}

// The reply has no length and no chunks, so the connection's end is the body's end, and only the
// close_notify tells a whole body from one cut on the way: `{"coins":10` might be the start of
// `{"coins":100}`. Both replies hold the same bytes and differ in their ending alone.
TEST_F(HttpHostile, TakesABodyThatEndsWithATlsConnectionOnlyWhenTheServerClosedIt) {
    const std::string reply = "HTTP/1.1 200 OK\r\n\r\n{\"coins\":10";
    secure.Script({{reply, {}, 0ms, Ending::Cut}, {reply, {}, 0ms, Ending::Close}});
    EXPECT_EQ(Outcome({.Url = "https://a.secure.example/"}).first, Cause::Other);
    EXPECT_EQ(Await(client.Send({.Url = "https://a.secure.example/"})).Body, "{\"coins\":10");
}

TEST_F(HttpHostile, SendsARequestThatChangesSomethingOnceWhenItsConnectionCloses) {
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    // Each first request keeps its connection, which closes on the next before answering it.
    plain.Script({{ok, {}, 0ms, Ending::Keep}, {"", {}, 0ms, Ending::Close}});
    // Leaves an idle connection for the POST to take. The server reads the POST whole and then
    // closes without a byte of answer, so the client cannot know whether it took effect.
    EXPECT_EQ(Await(client.Send({.Url = "http://a.hostile.example/"})).Body, "ok");
    EXPECT_EQ(Outcome({.Method = HttpMethod::Post, .Url = "http://a.hostile.example/register", .Body = "{}"}).first,
              Cause::Other);
    // The GET and one POST. The server records a request even when it has no reply left, so a POST
    // sent again would make three.
    EXPECT_EQ(plain.Requests().size(), 2u);

    // A GET changes nothing, and goes again on a new connection.
    plain.Script({{ok, {}, 0ms, Ending::Keep}, {"", {}, 0ms, Ending::Close}, {ok}});
    EXPECT_EQ(Await(client.Send({.Url = "http://a.hostile.example/"})).Body, "ok");
    EXPECT_EQ(Await(client.Send({.Url = "http://a.hostile.example/"})).Body, "ok");
    // The two from above, the GET that was answered, the GET that met the close and its repeat: 2
    // + 3 = 5.
    EXPECT_EQ(plain.Requests().size(), 5u);
}

TEST_F(HttpHostile, TakesNothingThatCameUnaskedAfterAnAnswer) {
    // The length covers this answer's body alone, 17 bytes for `{"token":"first"}`, so whatever
    // follows belongs to no request.
    const auto answer = [](const std::string& token) {
        const std::string body = R"({"token":")" + token + R"("})";
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    // Six registrations' answers, each with a token of the server's, written with the first answer at once: over TLS
    // in its record, which the secure layer holds once the answer is read, and plain in the library's read-ahead.
    std::string unasked;
    for (int i = 0; i < 6; ++i)
        unasked += answer("planted-" + std::to_string(i));
    struct Case {
        const char* What;
        HostileServer& Server;
        std::string Url;
    };
    for (const Case& test : {Case{"over TLS", secure, "https://a.secure.example/v2.0/auth/register"},
                             Case{"plain", plain, "http://a.hostile.example/v2.0/auth/register"}}) {
        // Taken before the case runs, so that the check below counts this case's connections
        // alone.
        const int connections = test.Server.Connections();
        // Keep leaves the first connection open on the server's side, so giving it up is the
        // client's doing. The server handles one connection at a time: it can answer on a second
        // one only after the client has closed the first.
        test.Server.Script({{answer("first") + unasked, {}, 0ms, Ending::Keep}, {answer("second")}});
        const HttpRequest request{.Method = HttpMethod::Post, .Url = test.Url, .Body = "{}"};
        EXPECT_EQ(Await(client.Send(request)).Body, R"({"token":"first"})") << test.What;
        EXPECT_EQ(Await(client.Send(request)).Body, R"({"token":"second"})") << test.What;
        // The two bodies alone could hide a reuse that happened to throw the extra bytes away; the
        // count of connections shows it.
        EXPECT_EQ(test.Server.Connections() - connections, 2) << test.What << ": the first connection was reused";
    }
}

TEST_F(HttpHostile, RefusesAHeaderLineThatIsNoHeader) {
    // A line that begins with a space, one that begins with a tab and would lengthen the
    // Transfer-Encoding, and one without a colon. But for that line, each reply is a proper answer
    // with the body "ok".
    for (const std::string reply : {
             "HTTP/1.1 200 OK\r\nX-A: 1\r\n folded\r\nContent-Length: 2\r\n\r\nok",
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\tchunked\r\n\r\n2\r\nok\r\n0\r\n\r\n",
             "HTTP/1.1 200 OK\r\nX-A: 1\r\nno colon\r\nContent-Length: 2\r\n\r\nok",
         }) {
        for (const std::string url : {"http://a.hostile.example/", "https://a.secure.example/"}) {
            HostileServer& server = url.starts_with("https") ? secure : plain;
            server.Script({{reply}});
            EXPECT_EQ(Outcome({.Url = url}).first, Cause::Other) << url << " " << reply;
            // Nor is the answer to a HEAD taken, which the library reads without a body.
            server.Script({{reply}});
            EXPECT_EQ(Outcome({.Method = HttpMethod::Head, .Url = url}).first, Cause::Other) << url << " " << reply;
        }
    }
    // A value with a colon in it, and one that is empty, are still headers.
    plain.Script({{"HTTP/1.1 200 OK\r\nX-At: 12:30\r\nX-Empty:\r\nContent-Length: 2\r\n\r\nok"}});
    const HttpResponse response = Await(client.Send({.Url = "http://a.hostile.example/"}));
    EXPECT_EQ(response.Body, "ok");
    // The name ends at the first colon, so the one within "12:30" belongs to the value.
    EXPECT_EQ(response.Headers.Find("X-At"), "12:30");
}

TEST_F(HttpHostile, EndsAnAnswerThatKeepsComingAtItsDeadlineOrItsCap) {
    // The text is captured by value, as the function outlives the call that made it. It gives no
    // empty string for these texts, so the reply goes on until the client leaves or the server's
    // own ten seconds run out.
    const auto repeat = [](std::string text) { return [text](int) { return text; }; };
    struct Case {
        const char* What;
        HostileServer::Reply Reply;
        Cause Expected;
    };
    // The four that come at full speed have to end at a cap, as Cause::Other. The two that pause
    // 20 ms before each piece can send about a hundred pieces in the two seconds, some 1100 bytes
    // of headers or 100 of body, so the deadline ends them first.
    const Case cases[] = {
        {"a header line without end", {"HTTP/1.1 200 OK\r\nX-Long: ", repeat(std::string(65536, 'a'))}, Cause::Other},
        {"headers without end",
         {"HTTP/1.1 200 OK\r\n", [](int count) { return "X-" + std::to_string(count) + ": v\r\n"; }},
         Cause::Other},
        {"one-byte chunks",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", repeat("1\r\na\r\n")},
         Cause::Other},
        {"a body to the close without end", {"HTTP/1.1 200 OK\r\n\r\n", repeat(std::string(65536, 'a'))}, Cause::Other},
        {"headers that come slowly", {"HTTP/1.1 200 OK\r\n", repeat("X-Slow: v\r\n"), 20ms}, Cause::Timeout},
        {"a body that comes slowly",
         {"HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", repeat("a"), 20ms},
         Cause::Timeout},
    };
    client.TimeoutSeconds = 2;
    const double peakBefore = PeakMegabytes();
    for (const Case& test : cases) {
        plain.Script({test.Reply});
        // The cap is 1048576 bytes, which sixteen pieces of 65536 fill exactly; the seventeenth
        // goes over it.
        const auto [cause, took] = Outcome({.Url = "http://a.hostile.example/", .MaxBodyBytes = 1 << 20});
        EXPECT_EQ(cause, test.Expected) << test.What;
        // At the deadline, with room for a busy machine's scheduling: without the watch these took minutes.
        EXPECT_LT(took, 4s) << test.What;
    }
    // Read after all the cases, so it covers the worst of them: an answer without end that was
    // kept in memory would show as growth here.
    EXPECT_LT(PeakMegabytes() - peakBefore, 100);
}

TEST_F(HttpHostile, StreamsABodyToItsFileWithinItsCap) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tarnox-body-" + std::to_string(getpid()));
    const std::string body(100000, 'b');
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    // The first two give their length and the third ends with the connection, so the cap is met
    // once in the header and once while counting the bytes.
    plain.Script({{head + body}, {head + body}, {"HTTP/1.1 200 OK\r\n\r\n" + body}});

    // A cap equal to the body's size still lets it through: 100000 bytes pass here, and the same
    // body fails below with a cap of 99999.
    const HttpResponse response =
        Await(client.Send({.Url = "http://a.hostile.example/", .MaxBodyBytes = body.size(), .BodyFile = file}));
    EXPECT_EQ(response.Body, "");
    std::ifstream written(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), body);

    // Larger than the cap, as its length says or as it comes: nothing is left.
    for (int i = 0; i < 2; ++i) {
        // Removes what an earlier request wrote, so that a file found afterwards could only come
        // from this one.
        std::filesystem::remove(file);
        EXPECT_EQ(
            Outcome({.Url = "http://a.hostile.example/", .MaxBodyBytes = body.size() - 1, .BodyFile = file}).first,
            Cause::Other);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

} // namespace
} // namespace VORN::Platform
