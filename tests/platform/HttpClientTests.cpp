#include "platform/HttpClient.h"
#include "support/EngineTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace VORN::Platform {
namespace {

using Cause = HttpException::Cause;

/// Routes a domain to a loopback port that takes connections and never answers.
class Http : public EngineTest {
protected:
    Http() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(_socket, generic, size) | listen(_socket, 4) | getsockname(_socket, generic, &size), 0);
        HttpNetwork::AddRoute({"*.silent.example", "127.0.0.1:" + std::to_string(ntohs(address.sin_port))});
    }

    ~Http() override {
        close(_socket);
        HttpNetwork::ClearRoutes();
        Workers::WaitUntilIdle();
    }

    std::optional<Cause> FailureOf(HttpRequest request) {
        try {
            Await(client.Send(std::move(request)));
        } catch (const HttpException& error) {
            return error.Reason;
        }
        return std::nullopt;
    }

    HttpClient client;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(Http, TellsOfflineFromTimeOut) {
    client.TimeoutSeconds = 0.05;
    EXPECT_EQ(FailureOf({.Url = "http://a.silent.example/"}), Cause::Timeout);
    EXPECT_EQ(FailureOf({.Url = "http://notsilent.example/"}), Cause::Offline);

    HttpRequest smuggling{.Url = "http://a.silent.example/"};
    smuggling.Headers.Set("A", "1\r\nB: 2");
    EXPECT_EQ(FailureOf(smuggling), Cause::Other);

    HttpNetwork::SetOffline(true);
    EXPECT_EQ(FailureOf({.Url = "http://a.silent.example/"}), Cause::Offline);
    HttpNetwork::SetOffline(false);
}

TEST_F(Http, ACancelledRequestEndsWithoutWaitingForItsWorker) {
    const CancellationSource cancellation;
    const Task<HttpResponse> response = client.Send({.Url = "http://a.silent.example/"}, cancellation.Token());
    cancellation.Cancel();
    EXPECT_TRUE(response.IsCanceled());
}

} // namespace
} // namespace VORN::Platform
