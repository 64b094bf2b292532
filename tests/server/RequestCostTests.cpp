// What a request can make the shared server hold, in a process of its own: a body costs no more than its bytes until
// a route that reads it has found its sender's token good, what it may become is bounded, and what a burst of them
// took is given back. Beside them, how a request that reaches no route is answered.

#include "core/Text.h"
#include "platform/Files.h"
#include "server/ServerProcess.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <thread>

namespace VORN::Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

class RequestCostTest : public testing::Test {
protected:
    /// A new anonymous player's token.
    std::string Register(const std::string& from = "127.0.0.1") {
        const auto answer = Ask(Server, RawClient::Post("api", "/v2.0/auth/register", "{}"), from);
        return answer && answer->Status == 200 ? Json::parse(answer->Body).value("idToken", "") : "";
    }

    /// Sends `request` from `count` connections at once, from 8 addresses, and gives the statuses of their answers.
    std::vector<int> Burst(const std::string& request, int count) {
        std::vector<int> statuses(count, 0);
        {
            std::vector<std::jthread> clients;
            for (int index = 0; index < count; ++index)
                clients.emplace_back([&, index] {
                    RawClient client(Server, fmt::format("127.0.5.{}", 1 + index % 8), 10s);
                    const auto answer = client.Send(request) ? client.Receive(30s) : std::nullopt;
                    statuses[index] = answer ? answer->Status : 0;
                });
        }
        return statuses;
    }

    Platform::TemporaryFolder Folder;
    ServerProcess Server{Folder.Path()};
};

/// A body just under the limit, of a value of `member` that holds some 700,000 empty objects.
std::string ManyEmptyObjects(const std::string& member) {
    std::string body = fmt::format(R"({{"{}":[)", member);
    while (body.size() < (2 << 20) - 8)
        body += "{},";
    body += "{}]}";
    return body;
}

TEST_F(RequestCostTest, LargeBodiesCostLittleUntilARouteReadsThemAndWhatTheyTookIsGivenBack) {
    const std::string token = Register();
    const std::string body = ManyEmptyObjects("metrics");
    // As many values as a body may hold, nearly all of them texts of 200 bytes: it is read whole.
    std::string texts = R"({"metrics":[],"padding":[)";
    for (int index = 0; index < 9'990; ++index)
        texts += fmt::format(R"({}"{}")", index == 0 ? "" : ",", std::string(200, 'a' + index % 26));
    texts += "]}";
    struct Case {
        std::string Name;
        std::string Request;
        int Status;
    };
    const std::vector<Case> bursts = {
        {"to no route, without a token", RawClient::Post("api", "/nothing-here", body), 404},
        {"to no route, again", RawClient::Post("api", "/nothing-here", body), 404},
        {"to no route, a third time", RawClient::Post("api", "/nothing-here", body), 404},
        {"to a route that reads it, with a token", RawClient::Post("api", "/v1.0/metrics", body, token), 413},
        {"of texts, read whole", RawClient::Post("api", "/v1.0/metrics", texts, token), 200},
        {"of texts, read whole again", RawClient::Post("api", "/v1.0/metrics", texts, token), 200},
        {"of texts, read whole a third time", RawClient::Post("api", "/v1.0/metrics", texts, token), 200},
    };
    const double start = Server.MemoryMb();
    for (const Case& burst : bursts) {
        const Clock::time_point end = Clock::now() + 5s;
        EXPECT_THAT(Burst(burst.Request, 32), testing::Each(burst.Status)) << burst.Name;
        // The last of them hands back what they took, just after its answer: once it has settled.
        double after = Server.MemoryMb();
        for (double before = 0; std::abs(after - before) > 1 && Clock::now() < end;) {
            std::this_thread::sleep_for(200ms);
            before = std::exchange(after, Server.MemoryMb());
        }
        EXPECT_LT(after - start, 150) << "MB more than at the start, after 32 bodies " << burst.Name;
        std::cout << "after 32 bodies " << burst.Name << ": " << after << " MB, at most " << Server.PeakMemoryMb()
                  << " MB, from " << start << " MB\n";
    }
    EXPECT_LT(Server.PeakMemoryMb() - start, 400) << "MB more at the peak than at the start";
}

TEST_F(RequestCostTest, ABodyIsReadOnlyForARouteThatTakesOneAndHoldsAtMostTenThousandValues) {
    const std::string token = Register();
    // The object, its two members' names and values, and `count` zeros: the name of a member counts as a value.
    const auto values = [](int count) {
        std::string body = R"({"metrics":[],"padding":[)";
        for (int index = 0; index < count - 5; ++index)
            body += index == 0 ? "0" : ",0";
        return body + "]}";
    };
    // Brackets, commas and escaped quotes in a text are no values of their own.
    const std::string text =
        Json{{"profile", std::string(50'000, '[') + std::string(50'000, ',') + "\"\\\"{"}, {"version", 1}}.dump();
    struct Case {
        std::string Name;
        std::string Request;
        int Status;
    };
    const std::vector<Case> cases = {
        {"as many as may be", RawClient::Post("api", "/v1.0/metrics", values(10'000), token), 200},
        {"one more", RawClient::Post("api", "/v1.0/metrics", values(10'001), token), 413},
        {"one more, from an unknown token", RawClient::Post("api", "/v1.0/metrics", values(10'001), "unknown"), 401},
        {"one more, to a route that takes no body", RawClient::Post("api", "/v2.0/auth/register", values(10'001)), 200},
        {"one more, to no route", RawClient::Post("api", "/nothing-here", values(10'001)), 404},
        {"a text of many brackets", RawClient::Post("api", "/v1.0/profile", text, token), 200},
        {"a text of many brackets, from an unknown token", RawClient::Post("api", "/v1.0/profile", text, "unknown"),
         401},
    };
    for (const Case& test : cases) {
        const auto answer = Ask(Server, test.Request);
        ASSERT_TRUE(answer.has_value()) << test.Name;
        EXPECT_EQ(answer->Status, test.Status) << test.Name << ": " << answer->Body;
    }
}

TEST_F(RequestCostTest, ARequestRefusedBeforeAnyRouteSaysOnceThatItsConnectionCloses) {
    const std::string host = "Host: api.tarnox.example\r\n";
    struct Case {
        std::string Name;
        std::string Request;
        int Status;
    };
    const std::vector<Case> cases = {
        {"no length", "POST /v2.0/auth/register HTTP/1.1\r\n" + host + "\r\n", 411},
        {"a chunked body", "POST /v2.0/auth/register HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n", 411},
        {"too long a body", "POST /ping HTTP/1.1\r\n" + host + "Content-Length: 9999999\r\n\r\n", 413},
        {"a compressed body",
         "POST /ping HTTP/1.1\r\n" + host + "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}", 415},
        {"a length that is no number", "POST /ping HTTP/1.1\r\n" + host + "Content-Length: 2x\r\n\r\n{}", 400},
        {"too long a header line", "GET /ping HTTP/1.1\r\n" + host + "X-Long: " + std::string(9000, 'x') + "\r\n\r\n",
         400},
        {"a client that wants it kept",
         "POST /v2.0/auth/register HTTP/1.1\r\n" + host + "Connection: keep-alive\r\n\r\n", 411},
    };
    for (const Case& test : cases) {
        RawClient client(Server);
        ASSERT_TRUE(client.Send(test.Request)) << test.Name;
        const auto answer = client.Receive(5s);
        ASSERT_TRUE(answer.has_value()) << test.Name;
        EXPECT_EQ(answer->Status, test.Status) << test.Name;
        const std::string headers = ToLower(answer->Headers);
        size_t closes = 0;
        for (size_t at = headers.find("connection: close"); at != std::string::npos;
             at = headers.find("connection: close", at + 1))
            ++closes;
        EXPECT_EQ(closes, 1u) << test.Name << ":\n" << answer->Headers;
        EXPECT_THAT(headers, testing::Not(testing::HasSubstr("keep-alive"))) << test.Name;
        EXPECT_TRUE(client.IsEnded(3s)) << test.Name;
    }

    // A request with no body needs no length, whatever its method.
    for (const std::string method : {"OPTIONS", "TRACE", "CONNECT", "GET", "HEAD", "DELETE"}) {
        RawClient client(Server);
        ASSERT_TRUE(client.Send(method + " /ping HTTP/1.1\r\n" + host + "\r\n")) << method;
        const auto answer = client.Receive(5s, method == "HEAD");
        ASSERT_TRUE(answer.has_value()) << method;
        EXPECT_NE(answer->Status, 411) << method;
    }
}

} // namespace
} // namespace VORN::Server
