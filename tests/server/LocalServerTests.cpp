/*
 * Runs a LocalServer in the test process and talks to it over HTTPS, with a small family of routes
 * that keep notes in a table of their own. The handlers write, fail, wait or echo on purpose, and
 * the tests judge them by status codes, answer bodies and the list of notes read back. A restart
 * on the same folder shows what reached the disk. One test needs two semaphores, shared by handler
 * and test, to hold a write open while other requests run.
 */
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "server/LocalServer.h"
#include "server/Routes.h"
#include "server/ServerFolder.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <semaphore>

namespace VORN::Server {
namespace {

// Inserts before it looks at the body, so a refusal or a body that does not parse leaves a write
// to undo. With {"keep": false} the row is in the table when the 409 is thrown.
Response AddNote(const Request& request) {
    request.Db.Execute("INSERT INTO test_notes VALUES (?)", {request.Param("name")});
    if (!request.Json().at("keep").get<bool>())
        throw HttpError(409, "Not kept.", 3);
    return {};
}

Response ListNotes(const Request& request) {
    return {.Body = request.Db.QueryOne("SELECT group_concat(name) FROM test_notes")->Text(0)};
}

// Both start at 0: the handler releases the first once its insert has run, and the test releases
// the second to let the handler return.
std::binary_semaphore pendingNoteAdded{0};
std::binary_semaphore pendingNoteMayEnd{0};

/// Holds its write open until the test lets it end, or for ten seconds, so that a failing test ends too.
Response AddPendingNote(const Request& request) {
    request.Db.Execute("INSERT INTO test_notes VALUES (?)", {request.Param("name")});
    pendingNoteAdded.release();
    pendingNoteMayEnd.try_acquire_for(std::chrono::seconds(10));
    return {};
}

// Reads first and writes only when the name is new, so a repeated request can be answered without
// a write.
Response AddNoteOnce(const Request& request) {
    if (request.Db.QueryOne("SELECT 1 FROM test_notes WHERE name = ?", {request.Param("name")}))
        return {.Body = "there"};
    request.Db.Execute("INSERT INTO test_notes VALUES (?)", {request.Param("name")});
    return {.Body = "added"};
}

/// What the route was given of its body. It asks for no token itself, so that only the server's check of one stands
/// between a body and its reading.
Response EchoBody(const Request& request) {
    return {.Body = request.Json().dump()};
}

// Tries to write from a route declared OnlyReads; the request must fail and "sneaked" must not
// show up in the list.
Response WriteFromAReader(const Request& request) {
    request.Db.Execute("INSERT INTO test_notes VALUES ('sneaked')");
    return {};
}

// IF NOT EXISTS lets the statement run again on a folder that already holds the table, as after a
// restart.
const RouteFamily notes("notes", "CREATE TABLE IF NOT EXISTS test_notes (name TEXT)",
                        {{"POST", "/pending/{name}", &AddPendingNote},
                         {"POST", "/once/{name}", &AddNoteOnce, MostlyReads},
                         {"POST", "/echo/unread", &EchoBody},
                         {"POST", "/echo/signed-in", &EchoBody, Writes, FromSignedIn},
                         {"POST", "/{name}", &AddNote, Writes, FromAnyone},
                         {"GET", "/", &ListNotes, OnlyReads},
                         {"GET", "/sneak", &WriteFromAReader, OnlyReads}});

class LocalServerTest : public EngineTest {
protected:
    LocalServerTest() { Restart(); }
    // The routes are static state, so they are cleared before the server they lead to is destroyed
    // and do not reach into the next test.
    ~LocalServerTest() override { Platform::HttpNetwork::ClearRoutes(); }

    void Restart() {
        Platform::HttpNetwork::ClearRoutes();
        // emplace destroys the old server before it builds the new one, so the two never share the
        // folder. The route is added afterwards because it needs the new server's address and
        // certificate.
        _server.emplace(_folder.Path());
        Platform::HttpNetwork::AddRoute({"*.tarnox.example", _server->Address(), _server->Certificate()});
    }
    Platform::HttpResponse Get(std::string url) { return Await(_client.Send({.Url = "https://" + url})); }
    // The name goes into the URL as it is, so callers escape it themselves.
    Task<Platform::HttpResponse> SendPost(std::string name, std::string body) {
        return _client.Send({Platform::HttpMethod::Post, "https://notes.tarnox.example/" + name, {}, body});
    }
    Platform::HttpResponse Post(std::string name, std::string body) { return Await(SendPost(name, body)); }
    Platform::HttpResponse Send(Platform::HttpRequest request) { return Await(_client.Send(std::move(request))); }
    const LocalServer& Server() const { return *_server; }

private:
    // Declared before the server, so that it is destroyed after it.
    Platform::TemporaryFolder _folder;
    std::optional<LocalServer> _server;
    Platform::HttpClient _client;
};

TEST_F(LocalServerTest, OnlyWhatSucceededIsKeptAcrossARestart) {
    // The escaped slash must stay within the one {name} and the quote must pass through the SQL
    // parameter: the list gives back "it's/mine".
    EXPECT_EQ(Post("it's%2Fmine", R"({"keep": true})").StatusCode, 200);
    EXPECT_EQ(Post("dropped", R"({"keep": false})").Body, R"({"error":"Not kept.","kind":3})");
    // In turn: no JSON, no object, no "keep", a "keep" that is no boolean, and very deep nesting.
    for (const std::string& body :
         std::vector<std::string>{"<html>", "[]", "{}", R"({"keep": 1})", std::string(99'999, '[')})
        EXPECT_EQ(Post("malformed", body).StatusCode, 400) << body.substr(0, 20);
    EXPECT_EQ(Post("oversized", std::string(LocalServer::MaxBodyBytes + 1, ' ')).StatusCode, 413);

    Restart();
    EXPECT_EQ(Get("notes.tarnox.example/").Body, "it's/mine");
}

TEST_F(LocalServerTest, ReadsGoOnBesideAWriteAndWritesThatWaitTogetherAreKeptOrUndoneEachAlone) {
    EXPECT_EQ(Post("first", R"({"keep": true})").StatusCode, 200);
    const Task<Platform::HttpResponse> pending = SendPost("pending/second", "{}");
    // Once this succeeds the insert of "second" has run but its request has not ended, so the list
    // below must still be "first" alone.
    ASSERT_TRUE(pendingNoteAdded.try_acquire_for(std::chrono::seconds(10)));

    EXPECT_EQ(Get("notes.tarnox.example/").Body, "first");
    EXPECT_EQ(Post("once/first", "{}").Body, "there");
    // These wait behind the pending one, and so are written together once it ends.
    const Task<Platform::HttpResponse> kept = SendPost("kept", R"({"keep": true})");
    const Task<Platform::HttpResponse> dropped = SendPost("dropped", R"({"keep": false})");
    // Gives both requests time to reach the server; none of the three may complete while the first
    // write is held.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(pending.IsCompleted() || kept.IsCompleted() || dropped.IsCompleted());
    pendingNoteMayEnd.release();
    EXPECT_EQ(Await(pending).StatusCode, 200);
    EXPECT_EQ(Await(kept).StatusCode, 200);
    EXPECT_EQ(Await(dropped).StatusCode, 409);
    // "dropped" is missing though its neighbour "kept" stayed, so its failure undid its own insert
    // only.
    EXPECT_EQ(Get("notes.tarnox.example/").Body, "first,second,kept");

    EXPECT_EQ(Post("once/third", "{}").Body, "added");
    EXPECT_EQ(Post("once/third", "{}").Body, "there");
    EXPECT_EQ(Get("notes.tarnox.example/sneak").StatusCode, 500);
    Restart();
    EXPECT_EQ(Get("notes.tarnox.example/").Body, "first,second,kept,third");
}

TEST_F(LocalServerTest, ABodyIsReadOnlyForARouteThatTakesOneAndOnlyOnceItsTokenIsFoundGood) {
    const std::string body = R"({"read": true})";
    // The route names no access, and its handler sees an empty object in place of the body sent.
    EXPECT_EQ(Post("echo/unread", body).Body, "{}");
    const auto registered =
        Send({Platform::HttpMethod::Post, "https://api.tarnox.example/v2.0/auth/register", {}, "{}"});
    const std::string good = nlohmann::json::parse(registered.Body)["idToken"];
    for (const auto& [token, status] :
         std::vector<std::pair<std::string, int>>{{"", 401}, {"unknown", 401}, {good, 200}}) {
        Platform::HttpRequest request{
            Platform::HttpMethod::Post, "https://notes.tarnox.example/echo/signed-in", {}, body};
        if (!token.empty())
            request.Headers.Set("Authorization", "Bearer " + token);
        const Platform::HttpResponse answer = Send(request);
        EXPECT_EQ(answer.StatusCode, status) << token;
        // The accepted body comes back without its space, since the handler dumps the parsed JSON.
        EXPECT_EQ(answer.Body,
                  status == 200 ? R"({"read":true})" : R"({"error":"The identity token is not valid.","kind":0})")
            << token;
    }
}

TEST_F(LocalServerTest, ItsCertificateIsTrustedOnlyWhereARouteGivesItAndOnlyForTheNamesItHolds) {
    const Platform::TemporaryFolder otherFolder;
    const ServerFolder other(otherFolder.Path());
    // Has to come before the certificate file is read for the cases below. It gives a certificate
    // for the right names that is not this server's.
    other.EnsureCertificate();
    struct Case {
        std::string Host;
        std::string Certificate;
        bool Trusted;
    };
    const Case cases[] = {
        {"notes.tarnox.example", Server().Certificate(), true},
        {"127.0.0.1", Server().Certificate(), true}, // its address, which it names too
        {"notes.tarnox.example", ReadFile(other.CertificateFile()).value(), false},
        {"notes.tarnox.example", "", false}, // the system's trust holds no certificate made here
        {"notes.elsewhere.example", Server().Certificate(), false},
        {"deep.notes.tarnox.example", Server().Certificate(), false}, // a name's wildcard covers one level
    };
    for (const Case& test : cases) {
        Platform::HttpNetwork::ClearRoutes();
        // Each host leads to the same running server, so only the name and the certificate given
        // decide the outcome.
        Platform::HttpNetwork::AddRoute({test.Host, Server().Address(), test.Certificate});
        try {
            // Any answer counts as trusted, whatever its status; a refused certificate throws
            // instead.
            Get(test.Host + "/");
            EXPECT_TRUE(test.Trusted) << test.Host;
        } catch (const Platform::HttpException& error) {
            EXPECT_FALSE(test.Trusted) << test.Host << ": " << error.what();
            EXPECT_EQ(error.Reason, Platform::HttpException::Cause::Other) << test.Host;
        }
    }
}

TEST_F(LocalServerTest, NoPathLeavesTheFolderOfAssets) {
    // With the slash escaped, the ".." arrives inside a segment and not as a path step of the URL.
    // A refused path gives 400, while a permitted one with no file gives 404.
    EXPECT_EQ(Get("cdn.tarnox.example/v1.0/..%2Fkey.pem").StatusCode, 400);
    EXPECT_EQ(Get("cdn.tarnox.example/v1.0/%2Fetc%2Fpasswd").StatusCode, 400);
    EXPECT_EQ(Get("cdn.tarnox.example/v1.0/absent").StatusCode, 404);
}

} // namespace
} // namespace VORN::Server
