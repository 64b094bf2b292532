/*
 * Checks the HTTP client's everyday behaviour on loopback: how failures are told apart,
 * cancelling, the framing of bodies, the headers sent and the reuse of connections. ScriptedServer
 * polls its listener and its open connections from one thread, so several can be open at once, and
 * notes which of them brought each request. The fixture adds a listener that nobody accepts from,
 * for requests that have to hang. Tests queue replies, send through the client and then read the
 * server's records, which a mutex shares between the two threads.
 */
#include "platform/HttpClient.h"
#include "support/EngineTest.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace VORN::Platform {
namespace {

using Cause = HttpException::Cause;
using namespace std::chrono_literals;

/// Whether `condition` comes true within two seconds of the machine's clock, as the server's thread sees it.
bool Eventually(const std::function<bool()>& condition) {
    // The sleep is the loop's step, so the condition is tried at once and then about every five
    // milliseconds.
    for (const auto end = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(5ms)) {
        if (condition())
            return true;
    }
    return false;
}

// The address leaves its port zero, which asks the kernel for a free one; `port` receives the
// number. The caller owns the descriptor and closes it.
int ListenOnLoopback(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener, generic, size) | listen(listener, 8) | getsockname(listener, generic, &size), 0);
    port = ntohs(address.sin_port);
    return listener;
}

/// Answers each request that arrives, on any connection, with the next of its replies, and notes the request and
/// which connection brought it.
class ScriptedServer {
public:
    struct Reply {
        std::string Text;
        bool Close = false; ///< Closes the connection once the reply is written, without saying so.
    };
    // Connections are numbered from zero in the order they were accepted. The text is the head and
    // the body together.
    struct Received {
        int Connection;
        std::string Text;
    };

    // `_port` is declared before `_listener`, so its initial zero is in place before
    // ListenOnLoopback writes the real port there; the other way round the zero would overwrite
    // it. `_thread` is declared last and starts once every member it uses exists.
    ScriptedServer() : _listener(ListenOnLoopback(_port)), _thread([this] { Serve(); }) {}
    // After the join no other thread touches `_open`, so the sockets are closed without the lock.
    ~ScriptedServer() {
        _stopping = true;
        _thread.join();
        for (const Open& open : _open)
            close(open.Socket);
        close(_listener);
    }

    int Port() const { return _port; }
    void Script(std::vector<Reply> replies) {
        const std::scoped_lock lock(_mutex);
        _replies.insert(_replies.end(), replies.begin(), replies.end());
    }
    // Returns a copy, since the server's thread may add a request as soon as the lock is released.
    std::vector<Received> Requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }
    /// The next `count` requests are answered together, once all have come, each on its own connection.
    void Gather(size_t count) {
        const std::scoped_lock lock(_mutex);
        _gather = count;
    }
    /// Connections that the client has not closed.
    size_t OpenConnections() const {
        // An entry goes when the server's thread reads the connection's end, which is a little
        // after the client closed it. Checks of a falling count therefore go through Eventually.
        const std::scoped_lock lock(_mutex);
        return _open.size();
    }

private:
    // `In` holds bytes that do not make a whole request yet, so one that comes in several reads is
    // put together here.
    struct Open {
        int Socket;
        int Number;
        std::string In;
    };

    void Serve() {
        while (!_stopping) {
            // Entry 0 is the listener and entry i belongs to `_open[i - 1]`. Only this thread
            // changes `_open` while it runs, so it is read here without the lock, which is taken
            // below for the changes that other threads can see.
            std::vector<pollfd> ready{{.fd = _listener, .events = POLLIN, .revents = 0}};
            for (const Open& open : _open)
                ready.push_back({.fd = open.Socket, .events = POLLIN, .revents = 0});
            if (poll(ready.data(), ready.size(), 10) <= 0)
                continue;
            const std::scoped_lock lock(_mutex);
            // Goes backwards, so that an erase moves only entries already dealt with. With three
            // connections of which the second ends, i = 2 erases `_open[1]`, and i = 1 still means
            // `_open[0]`.
            for (size_t i = ready.size() - 1; i > 0; --i) {
                // Any event leads to a read, a hang-up or an error included, and recv then reports
                // the end.
                if (ready[i].revents != 0 && !Read(_open[i - 1])) {
                    close(_open[i - 1].Socket);
                    _open.erase(_open.begin() + static_cast<ptrdiff_t>(i - 1));
                }
            }
            // Comes after the loop, because a new connection has no entry in `ready` and would
            // upset the pairing.
            if (ready[0].revents & POLLIN)
                _open.push_back({accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC), _connections++, {}});
        }
    }

    /// False once the connection is to close.
    bool Read(Open& open) {
        // Serve holds `_mutex` during this call and the calls to Answer, so neither may lock it
        // again.
        char bytes[4096];
        const ssize_t count = recv(open.Socket, bytes, sizeof bytes, 0);
        if (count <= 0)
            return false;
        open.In.append(bytes, static_cast<size_t>(count));
        // One read may bring several requests or a part of one. Each whole one is taken off the
        // front, and the rest waits for the next read.
        while (true) {
            const size_t headEnd = open.In.find("\r\n\r\n");
            if (headEnd == std::string::npos)
                return true;
            size_t length = 0;
            // A match past the head would be in a body, and npos, for none at all, is larger than
            // headEnd too; either way the length stays 0.
            if (const size_t at = open.In.find("Content-Length: "); at < headEnd)
                length = std::stoul(open.In.substr(at + 16));
            if (open.In.size() < headEnd + 4 + length)
                return true;
            _requests.push_back({open.Number, open.In.substr(0, headEnd + 4 + length)});
            open.In.erase(0, headEnd + 4 + length);
            if (_gather > 0) {
                _gathered.push_back(open.Socket);
                // Holding the answers back keeps every connection busy, so the client cannot send
                // a later request on one that an earlier request has finished with.
                if (_gathered.size() < _gather)
                    continue;
                // The list is emptied before the answers go out. Answer's result is not used here,
                // so `Close` has no effect on a gathered reply.
                for (const int socket : std::exchange(_gathered, {}))
                    Answer(socket);
                // Later requests are answered one by one again.
                _gather = 0;
            } else if (!Answer(open.Socket)) {
                return false;
            }
        }
    }

    /// False once the connection is to close.
    bool Answer(int socket) {
        // A request beyond the script has its connection closed, so the client gets an end rather
        // than a wait.
        if (_replies.empty())
            return false;
        const Reply reply = _replies.front();
        _replies.erase(_replies.begin());
        (void)!send(socket, reply.Text.data(), reply.Text.size(), MSG_NOSIGNAL);
        return !reply.Close;
    }

    mutable std::mutex _mutex;
    int _port = 0;
    int _listener;
    std::vector<Open> _open;
    std::vector<Reply> _replies;
    std::vector<Received> _requests;
    size_t _gather = 0;
    std::vector<int> _gathered;
    int _connections = 0;
    std::atomic<bool> _stopping = false;
    std::jthread _thread;
};

/// Routes one domain to a loopback port that takes connections and never answers, another to a scripted server.
class Http : public EngineTest {
protected:
    Http() {
        int port = 0;
        // The kernel completes connections to a listening socket by itself, so a client gets
        // through to this port and then waits for an answer that does not come.
        _silent = ListenOnLoopback(port);
        HttpNetwork::AddRoute({"*.silent.example", "127.0.0.1:" + std::to_string(port)});
        HttpNetwork::AddRoute({"*.scripted.example", "127.0.0.1:" + std::to_string(server.Port())});
    }

    // Closing the silent listener resets the connections still queued on it, so a request left
    // waiting there meets its end before the workers are waited for.
    ~Http() override {
        close(_silent);
        HttpNetwork::ClearRoutes();
        Workers::WaitUntilIdle();
    }

    // Gives nothing when the request succeeds. An exception of another type passes through and
    // fails the test.
    std::optional<Cause> FailureOf(HttpRequest request) {
        try {
            Await(client.Send(std::move(request)));
        } catch (const HttpException& error) {
            return error.Reason;
        }
        return std::nullopt;
    }

    // The path is put straight after the host, so it begins with a slash.
    HttpResponse Get(std::string path, HttpMethod method = HttpMethod::Get) {
        return Await(client.Send({.Method = method, .Url = "http://a.scripted.example" + std::move(path)}));
    }

    HttpClient client;
    ScriptedServer server;

private:
    int _silent = -1;
};

TEST_F(Http, TellsOfflineFromTimeOut) {
    // The connection itself succeeds, so only this deadline of 50 ms can end the first request.
    client.TimeoutSeconds = 0.05;
    EXPECT_EQ(FailureOf({.Url = "http://a.silent.example/"}), Cause::Timeout);
    // The host ends in "silent.example" but has no dot before it, so a route matched by its bare
    // ending would send it to the silent server and give Timeout instead.
    EXPECT_EQ(FailureOf({.Url = "http://notsilent.example/"}), Cause::NameResolution) << "no route leads there";

    // The line break would put a second header, "B: 2", on the wire, and the URL below tries the
    // same through the request line. The silent server would give Timeout, so Other shows that
    // neither request waited for it.
    HttpRequest smuggling{.Url = "http://a.silent.example/"};
    smuggling.Headers.Set("A", "1\r\nB: 2");
    EXPECT_EQ(FailureOf(smuggling), Cause::Other);
    EXPECT_EQ(FailureOf({.Url = "http://a.silent.example/a b\r\nB: 2"}), Cause::Other);

    HttpNetwork::SetOffline(true);
    EXPECT_EQ(FailureOf({.Url = "http://a.silent.example/"}), Cause::Offline);
    HttpNetwork::SetOffline(false);
}

TEST_F(Http, GoingOfflineEndsARequestUnderWay) {
    const Task<HttpResponse> response = client.Send({.Url = "http://a.silent.example/"});
    // Lets the request get under way, so that going offline interrupts it rather than stopping it
    // at the start.
    std::this_thread::sleep_for(100ms);
    const auto start = std::chrono::steady_clock::now();
    HttpNetwork::SetOffline(true);
    RunUntil([&] { return response.IsCompleted(); });
    HttpNetwork::SetOffline(false);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    ASSERT_TRUE(response.IsFaulted());
    // The failure is kept in the task and thrown by Result(). Its cause has to be Offline, so that
    // a caller can tell this from a server that was slow.
    EXPECT_THAT([&] { response.Result(); },
                testing::Throws<HttpException>(testing::Field(&HttpException::Reason, Cause::Offline)));
}

TEST_F(Http, ACancelledRequestEndsWithoutWaitingForItsWorker) {
    const CancellationSource cancellation;
    const Task<HttpResponse> response = client.Send({.Url = "http://a.silent.example/"}, cancellation.Token());
    cancellation.Cancel();
    // Nothing is awaited between the cancelling and this check, so the task has to be cancelled by
    // the time Cancel returns.
    EXPECT_TRUE(response.IsCanceled());
}

TEST_F(Http, ReadsABodyHoweverItIsFramed) {
    struct Case {
        std::string Reply;
        int Status;
        std::string Reason;
        std::string Body;
    };
    // In the chunked reply "3;note=1" announces three bytes, "hel", with an extension to be
    // ignored; two more, "lo", follow, and the size 0 ends the body. The 100 comes before the real
    // answer in the same bytes and has to be passed over. The 204 gives no length, as it has no
    // body.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Kind: length\r\n\r\nhello", 200, "OK", "hello"},
        {"HTTP/1.1 201 Created\r\nTransfer-Encoding: chunked\r\nX-Kind: chunks\r\n\r\n"
         "3;note=1\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n",
         201, "Created", "hello"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\nX-Kind: after\r\n\r\nno", 404,
         "Not Found", "no"},
        {"HTTP/1.1 204 No Content\r\nX-Kind: none\r\n\r\n", 204, "No Content", ""},
    };
    for (const Case& test : cases) {
        server.Script({{test.Reply}});
        const HttpResponse response = Get("/");
        EXPECT_EQ(response.StatusCode, test.Status) << test.Reply;
        EXPECT_EQ(response.ReasonPhrase, test.Reason);
        EXPECT_EQ(response.Body, test.Body);
        // Sent as "X-Kind" and looked for in lower case, so the names have to match whatever their
        // case.
        EXPECT_TRUE(response.Headers.Find("x-kind")) << test.Reply;
    }
    // A body that ends with the connection, and the answer to a HEAD, which has none whatever its length says.
    server.Script({{"HTTP/1.0 200 OK\r\n\r\nto the end", true},
                   {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"},
                   {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnext"}});
    EXPECT_EQ(Get("/").Body, "to the end");
    EXPECT_EQ(Get("/", HttpMethod::Head).Body, "");
    EXPECT_EQ(Get("/").Body, "next");
    const auto requests = server.Requests();
    // The four cases and the three requests after them.
    ASSERT_EQ(requests.size(), 7u);
    // The fifth request still came on the first connection, so none of the four framings left
    // bytes behind or cost the client its connection.
    EXPECT_EQ(requests[4].Connection, 0);
    EXPECT_EQ(requests[5].Connection, 1); // after the body that ended with the first connection
    EXPECT_EQ(requests[6].Connection, 1); // the HEAD's connection, not waiting for a body
}

TEST_F(Http, RefusesAResponseItCannotReadWhole) {
    // Several of these could be read in two ways. With lengths of both 2 and 5 the body might be
    // "he" or "hello", and the client has to refuse rather than choose.
    for (const std::string reply : {
             "HTTP/1.1 200 OK\r\nContent-Length: 300000000\r\n\r\n", // over the 256 MB that a body may hold
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
             "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort",
             "SSH-2.0-hello\r\n\r\n",
             "",
             // Framing that leaves the body's end in doubt.
             "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 5\r\n\r\nhello",
             "HTTP/1.1 200 OK\r\nContent-Length: 5abc\r\n\r\nhello",
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: "
             "identity\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: notchunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
             // Versions that are not 1.0 or 1.1, and lines that are not headers.
             "HTTP/1.2 200 OK\r\nContent-Length: 2\r\n\r\nok",
             "HTTP/1.x 200 OK\r\nContent-Length: 2\r\n\r\nok",
             "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n  Folded: x\r\n\r\nok",
             "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX Spaced: x\r\n\r\nok",
         }) {
        // The server closes after each reply, so a body shorter than its length, such as "short"
        // with 5 bytes of 10, meets the connection's end instead of the deadline.
        server.Script({{reply, true}});
        EXPECT_EQ(FailureOf({.Url = "http://a.scripted.example/"}), Cause::Other) << reply;
    }
}

TEST_F(Http, SendsTheHeadersItIsGivenAndOnlyThoseItNeeds) {
    client.DefaultRequestHeaders.Set("X-Default", "from the client");
    // Set on the client and again on the request, to show that the request's value replaces the
    // client's and does not join it.
    client.DefaultRequestHeaders.Set("X-Both", "from the client");
    server.Script({{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
                   {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"},
                   {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}});
    // The host's capitals, the port, the query and the fragment each have a check below: the
    // request line keeps "/path?q=1" and loses "#part", and the Host line is in lower case with
    // its port. The route decides where the connection goes, whatever port the URL names.
    HttpRequest post{.Method = HttpMethod::Post, .Url = "http://A.Scripted.example:8080/path?q=1#part", .Body = "{}"};
    post.Headers.Set("X-Both", "from the request");
    Await(client.Send(post));
    // With neither path nor body, the PUT has to ask for "/" and still give a length of 0, while
    // the DELETE below gives none.
    Await(client.Send({.Method = HttpMethod::Put, .Url = "http://a.scripted.example"}));
    Await(client.Send({.Method = HttpMethod::Delete, .Url = "http://a.scripted.example/it"}));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests[0].Text, testing::StartsWith("POST /path?q=1 HTTP/1.1\r\n"));
    // The body follows the blank line directly and nothing comes after it.
    EXPECT_THAT(requests[0].Text, testing::EndsWith("\r\n\r\n{}"));
    // The line breaks on both sides make each match a whole header line, not a part of a longer
    // one.
    for (const char* line :
         {"\r\nHost: a.scripted.example:8080\r\n", "\r\nAccept: */*\r\n", "\r\nX-Both: from the request\r\n",
          "\r\nX-Default: from the client\r\n", "\r\nContent-Length: 2\r\n"})
        EXPECT_THAT(requests[0].Text, testing::HasSubstr(line));
    EXPECT_THAT(requests[0].Text, testing::Not(testing::HasSubstr("X-Both: from the client")));
    EXPECT_THAT(requests[1].Text, testing::StartsWith("PUT / HTTP/1.1\r\n"));
    EXPECT_THAT(requests[1].Text, testing::HasSubstr("\r\nHost: a.scripted.example\r\n"));
    EXPECT_THAT(requests[1].Text, testing::HasSubstr("Content-Length: 0\r\n"));
    EXPECT_THAT(requests[2].Text, testing::StartsWith("DELETE /it HTTP/1.1\r\n"));
    EXPECT_THAT(requests[2].Text, testing::Not(testing::HasSubstr("Content-Length")));
}

TEST_F(Http, KeepsAtMostFourIdleConnectionsAndReplacesOneTheServerClosed) {
    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    // The third reply closes the first connection after its answer, so the fourth request has to
    // open another.
    server.Script({{ok}, {ok}, {ok, true}, {ok}});
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Get("/").Body, "ok");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].Connection, 0);
    EXPECT_EQ(requests[2].Connection, 0);
    EXPECT_EQ(requests[3].Connection, 1); // the server closed the first once idle

    // Six at once take the idle connection and open five, of which four stay.
    server.Script(std::vector<ScriptedServer::Reply>(6, {ok}));
    // Set before the requests are sent, so that none is answered until all six have come.
    server.Gather(6);
    std::vector<Task<HttpResponse>> responses;
    for (int i = 0; i < 6; ++i)
        responses.push_back(client.Send({.Url = "http://a.scripted.example/"}));
    for (const auto& response : responses)
        EXPECT_EQ(Await(response).Body, "ok");
    requests = server.Requests();
    ASSERT_EQ(requests.size(), 10u);
    std::set<int> connections;
    // Skips the four requests of the first part; the six after them make up the ten.
    for (size_t i = 4; i < requests.size(); ++i)
        connections.insert(requests[i].Connection);
    EXPECT_EQ(connections.size(), 6u);
    // Connection 1 was the idle one, so finding it among the six shows that it was used again and
    // five were new.
    EXPECT_TRUE(connections.contains(1));
    EXPECT_TRUE(Eventually([&] { return server.OpenConnections() == 4; }));
    // Looks again a little later, as a count still falling could have been four only in passing.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.OpenConnections(), 4u);

    HttpNetwork::SetOffline(true); // closes the idle ones
    EXPECT_TRUE(Eventually([&] { return server.OpenConnections() == 0; }));
    HttpNetwork::SetOffline(false);
}

} // namespace
} // namespace VORN::Platform
