// How requests are cut out of what a connection receives, and how connections are let in when the server is full.

#include "platform/Files.h"
#include "server/Connections.h"
#include "server/ServerFolder.h"
#include "server/ServerProcess.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ssl.h>

#include <memory>
#include <optional>
#include <thread>

namespace VORN::Server {
namespace {

using namespace std::chrono_literals;

TEST(Connections, FramesARequestByItsLinesAndRefusesWhatCouldHideAnother) {
    struct Case {
        std::string Bytes;
        Framing Expected;
    };
    const std::string get = "GET / HTTP/1.1\r\nHost: a\r\n\r\n";
    const std::vector<Case> cases = {
        {"GET / HTTP/1.1\r\nHost: a\r\n", {}},
        {get + "GET /next", {get.size(), 0, false}},
        {"POST / HTTP/1.1\r\ncontent-length:  12 \r\n\r\n", {41, 12, false}},
        // A GET's body is framed as any other, so that it is read and dropped.
        {"GET / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", {37, 5, false}},
        // A line without its CR is passed over, as the parser does, and the empty line after it ends the head.
        {"GET / HTTP/1.1\r\nContent-Length: 5\n\r\nhello", {36, 0, false}},
        {"POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 0\r\n\r\n", {57, 0, true}},
        {"POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n", {40, 0, true}},
        {"POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", {39, 0, true}},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", {39, 0, true}},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", {47, 0, true}},
        {"POST / HTTP/1.1\r\nExpect: 100-Continue\r\nContent-Length: 1\r\n\r\n", {60, 1, false, true}},
        // A head that does not end within the limit is refused whole, wherever its line breaks are.
        {"GET / HTTP/1.1\r\nX: " + std::string(300, 'x'), {200, 0, true}},
        {std::string(300, 'x'), {200, 0, true}},
    };
    for (const Case& test : cases) {
        const Framing framing = FrameOf(test.Bytes, 200, 100);
        EXPECT_EQ(framing.Head, test.Expected.Head) << test.Bytes;
        EXPECT_EQ(framing.Body, test.Expected.Body) << test.Bytes;
        EXPECT_EQ(framing.Refused, test.Expected.Refused) << test.Bytes;
        EXPECT_EQ(framing.Continue, test.Expected.Continue) << test.Bytes;
    }
}

/// Connections with room for three, answering every request with "{}".
class FullConnectionsTest : public testing::Test {
protected:
    FullConnectionsTest() {
        const ServerFolder folder(Folder.Path());
        folder.EnsureCertificate();
        Certificate = *ReadFile(folder.CertificateFile());
        SSL_CTX_use_certificate_chain_file(Tls.get(), folder.CertificateFile().c_str());
        SSL_CTX_use_PrivateKey_file(Tls.get(), folder.KeyFile().c_str(), SSL_FILETYPE_PEM);
        const auto serve = [](httplib::Stream& stream, bool, bool&) {
            char request[4096];
            while (stream.read(request, sizeof request) > 0) {
            }
            constexpr std::string_view Answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
            return stream.write(Answer.data(), Answer.size()) == static_cast<ssize_t>(Answer.size());
        };
        Server.emplace(Tls.get(), serve,
                       Connections::Limits{.Workers = 1,
                                           .PerAddress = 1,
                                           .Waiting = 2,
                                           .MostHeadBytes = 4096,
                                           .MostBodyBytes = 4096,
                                           .KeepAlive = 5s},
                       0);
    }

    std::unique_ptr<RawClient> Connect(const std::string& from) {
        return std::make_unique<RawClient>(Server->Port(), Certificate, from, 2s);
    }

    const std::string Ping = "GET / HTTP/1.1\r\n\r\n";
    Platform::TemporaryFolder Folder;
    std::string Certificate;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> Tls{SSL_CTX_new(TLS_server_method()), &SSL_CTX_free};
    std::optional<Connections> Server;
};

TEST_F(FullConnectionsTest, AnIdleConnectionMakesRoomForANewOneAndOneWithARequestUnderWayDoesNot) {
    const auto idle = Connect("127.0.0.1");
    ASSERT_TRUE(idle->Send(Ping) && idle->Receive());
    // Its head still arriving, it holds no worker.
    const auto slow = Connect("127.0.0.2");
    ASSERT_TRUE(slow->Send("GET / HTTP/1.1\r\n"));
    const auto third = Connect("127.0.0.3");
    ASSERT_TRUE(third->Send(Ping) && third->Receive(1s));

    // Full: the idle connection goes for a new one.
    const auto fourth = Connect("127.0.0.4");
    ASSERT_TRUE(fourth->Send(Ping));
    EXPECT_TRUE(fourth->Receive(1s).has_value());
    EXPECT_TRUE(idle->IsEnded(1s));

    // Full again, of connections with requests under way: a new one is closed at once.
    ASSERT_TRUE(third->Send("GET / HTTP/1.1\r\n") && fourth->Send("GET / HTTP/1.1\r\n"));
    std::this_thread::sleep_for(100ms);
    const auto fifth = Connect("127.0.0.5");
    EXPECT_TRUE(!fifth->IsOpen() || fifth->IsEnded(1s));
    ASSERT_TRUE(slow->Send("\r\n"));
    EXPECT_TRUE(slow->Receive(1s).has_value());
}

} // namespace
} // namespace VORN::Server
