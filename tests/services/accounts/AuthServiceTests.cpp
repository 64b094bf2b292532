/*
 * Runs account services against a test server that the fixture owns, then checks the account
 * documents and the null backend with no server at all. A test starts one or more installs by
 * name, awaits their calls, and compares what the service holds, what lies on disk and what the
 * server answers to requests made past the service. Three things are shared: the server, the
 * persistent folder and the static clock. An install needs Register, Load or LoginWithProvider
 * before calls that use its identity. Restarts are played by replacing the server, by starting a
 * second service under the same name, or both.
 */
#include "core/NotImplementedException.h"
#include "foundation/logging/LogChannels.h"
#include "game_support/FakeSocialProvider.h"
#include "game_support/FaultyServer.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "services/accounts/LegacyAuthMigrationStorage.h"
#include "services/accounts/auth/AuthJson.h"
#include "services/accounts/auth/DefaultAuthService.h"
#include "services/accounts/auth/DefaultAuthServiceBuilder.h"
#include "services/accounts/auth/IdentityAlreadyLoadedException.h"
#include "services/accounts/auth/IdentityNotAvailableException.h"
#include "services/accounts/auth/InvalidRefreshTokenException.h"
#include "services/accounts/auth/InvalidUserException.h"
#include "services/accounts/auth/NullBackendBuilder.h"
#include "services/accounts/auth/ParseException.h"
#include "services/accounts/auth/ProviderAlreadyLinkedException.h"
#include "services/accounts/auth/ProviderConflictException.h"
#include "services/accounts/auth/ProviderCredentialsException.h"
#include "services/accounts/auth/ProviderNotLinkedException.h"
#include "services/accounts/auth/RefreshRequest.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace VORN::Auth {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Fault = FaultyServer::Fault;

// Service and raw calls both build on this address, and the export test cuts its length off a URL
// to get the path back. It therefore has to end without a slash.
constexpr const char* Api = "https://api.tarnox.example";

// Gives each test a running server, credentials for one provider account, and two ways in: through
// a DefaultAuthService, or by plain requests that show what the server itself does.
class Accounts : public EngineTest {
protected:
    // The clock is static and would outlive the test that set it. Resetting it in the destructor
    // also covers a test that ends early by an exception.
    ~Accounts() override { DateTime::SetClock({}); }

    /// A start of the install of that name.
    static Shared<DefaultAuthService> Start(std::string install) {
        return DefaultAuthServiceBuilder::Build({}, [&](DefaultAuthServiceBuilder& builder) {
            // The address has an extra path after the host, so every test that starts a service
            // also covers an endpoint that is more than scheme and host.
            builder.WithHttpBackend(Api + std::string("/dropped"), "v2.0");
            // The install's name becomes the folder under "auth" that holds its identity. Two
            // starts named "a" thus share one file, as one device restarted, while "a" and "b" are
            // separate devices.
            builder.WithPersistentStorage().Workspace = std::move(install);
            // Lets Load fall back on the older storage file when the install's own identity cannot
            // be read.
            builder.WithMigrationFromStorage(New<Tarnox::LegacyAuthMigrationStorage>());
        });
    }
    // Comes back only once Register has finished, so callers can use the identity at once. The
    // install must be new: a service with a loaded identity refuses to register.
    static Shared<DefaultAuthService> Registered(std::string install) {
        const auto service = Start(std::move(install));
        Await(service->Register());
        return service;
    }
    static fs::path IdentityFile(const char* install) {
        return Platform::Folders::Persistent() / "auth" / install / "identity";
    }

    // The presence of a body picks the method: none makes a GET, while any given one, "{}"
    // included, makes a POST. The answer comes back with its status as it is, so refusals can be
    // compared and not caught.
    Platform::HttpResponse Call(const std::string& token, const std::string& path,
                                std::optional<std::string> body = {}) {
        Platform::HttpRequest request{
            body ? Platform::HttpMethod::Post : Platform::HttpMethod::Get, Api + path, {}, body.value_or("")};
        request.Headers.Set("Content-Type", "application/json");
        Network::Bearer(request, token);
        return Await(_client.Send(request));
    }

    /// At the server's stand-in for a sign-in provider.
    Platform::HttpResponse SignInAt(const std::string& path, const std::string& body) {
        Platform::HttpRequest request{
            Platform::HttpMethod::Post, "https://signin.tarnox.example/v1.0/" + path, {}, body};
        request.Headers.Set("Content-Type", "application/json");
        return Await(_client.Send(request));
    }
    // Trades the token of a "play" sign-in for a code that LoginWithProvider or ConnectProvider
    // can use. An answer without a code throws at the parse or at the lookup, which ends the test
    // there.
    std::string PlayCode(const std::string& signInToken) {
        return nlohmann::json::parse(SignInAt("play/code", nlohmann::json{{"token", signInToken}}.dump()).Body)
            .at("code");
    }

    // Optional so that emplace() can play a restart: it destroys the old server before it
    // constructs the new one, and whatever the new one knows must have been stored. Declared ahead
    // of the credentials because members are initialised in this order.
    std::optional<FaultyServer> server{std::in_place};
    const AuthProviderCredentials ann = Await(Tarnox::IssuedFacebookCredentials());

private:
    Platform::HttpClient _client;
};

// Follows one token along a moving clock. Five seconds past its expiry it is still handed out,
// eleven seconds past it is replaced, so the limit of the client's margin lies between the two.
TEST_F(Accounts, AnAccountOutlivesRestartsOfBothSidesAndRefreshesOnlyAfterTheMargin) {
    const auto first = Registered("a");
    const AuthIdentityToken token = Await(first->ProvideIdentityToken());
    // The file holds the refresh token, which is enough to go on as this user, so file and folder
    // are open to their owner alone.
    EXPECT_EQ(fs::status(IdentityFile("a")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(IdentityFile("a").parent_path()).permissions(), fs::perms::owner_all);

    server.emplace();
    const auto second = Start("a");
    Await(second->Load());
    // A second registration would put a new user over the loaded one, so it has to fail before
    // anything changes.
    EXPECT_THROW(Await(second->Register()), IdentityAlreadyLoadedException);
    DateTime::SetClock([token] { return token.ExpiresAt.AddSeconds(5); });
    EXPECT_EQ(Await(second->ProvideIdentityToken()), token);
    // Still Loaded and not Verified: handing out the stored token did not need the server's word.
    // The refresh below brings the state to Verified.
    EXPECT_EQ(second->State(), AuthState::Loaded);
    DateTime::SetClock([token] { return token.ExpiresAt.AddSeconds(11); });
    EXPECT_NE(Await(second->ProvideIdentityToken()).Token, token.Token);
    EXPECT_EQ(second->State(), AuthState::Verified);
    EXPECT_EQ(second->User(), first->User());

    // The server judges expiry by itself: an hour past it, the old token is refused even when a
    // request carries it directly.
    DateTime::SetClock([token] { return token.ExpiresAt.AddHours(1); });
    EXPECT_EQ(Call(token.Token, "/v1.0/profile").StatusCode, 401);
}

// An address without a scheme fails in the call that sets it. The margin is a plain field that
// takes any value, so zero and minus one second are caught only when Build checks them.
TEST_F(Accounts, ABuilderRefusesAnEndpointAtOnceAndAMarginAtTheBuild) {
    DefaultAuthServiceBuilder builder;
    EXPECT_THROW(builder.WithHttpBackend("api.tarnox.example", "v2.0"), ArgumentException);
    for (const TimeSpan margin : {TimeSpan::Zero(), TimeSpan::FromSeconds(-1)})
        EXPECT_THROW(DefaultAuthServiceBuilder::Build(
                         {}, [&](DefaultAuthServiceBuilder& each) { each.RefreshIdentityMargin = margin; }),
                     ArgumentException);
    EXPECT_NE(DefaultAuthServiceBuilder::Build({}, {}), nullptr); // The defaults build, over the null backend.
}

TEST_F(Accounts, AProviderAccountBelongsToOneUser) {
    const auto a = Registered("a");
    const auto b = Registered("b");
    // Has to come before the link below: no user has this provider account yet, so a login with it
    // finds nobody.
    EXPECT_THROW(Await(Start("c")->LoginWithProvider(ann)), InvalidUserException);
    EXPECT_THROW(Await(a->ConnectProvider(AuthProviderCredentials::ForPlay("short"))), ProviderCredentialsException);
    Await(a->ConnectProvider(ann));
    EXPECT_THROW(Await(a->ConnectProvider(ann)), ProviderAlreadyLinkedException);
    EXPECT_THROW(Await(b->ConnectProvider(ann)), ProviderConflictException);

    // Drops b's own user from memory, so that the login can take the one linked to the provider
    // account, which is a's. From here on both services act for the same user.
    b->Unload();
    Await(b->LoginWithProvider(ann));
    EXPECT_EQ(b->User(), a->User());
    EXPECT_EQ(Await(b->WhoAmI()).Name, "Ann");
    // Removes the link for the shared user, which is why b finds nothing left to disconnect. The
    // name is given in two spellings, "Facebook" and "facebook". The user outlives the link, as
    // the refresh below shows.
    Await(a->DisconnectProvider("Facebook"));
    EXPECT_THROW(Await(b->DisconnectProvider("facebook")), ProviderNotLinkedException);
    EXPECT_TRUE(Await(a->RefreshIdentityToken()).IsValid());
}

// Separates two kinds of refusal: 401 for well-formed credentials that do not match, 400 for a
// request that could not be right for anyone.
TEST_F(Accounts, OnlyWhatAProviderIssuedSignsIn) {
    EXPECT_EQ(SignInAt("facebook", R"({"name": "Ann", "password": "not-anns-password"})").StatusCode, 401);
    // In order: an empty name, one of 33 characters, one with a tab (the JSON escape is decoded by
    // the server), a password that is too short, one that is missing, and a body that is no
    // object.
    for (const char* body : {R"({"name": "", "password": "long enough"})",
                             R"({"name": "123456789012345678901234567890123", "password": "long enough"})",
                             R"({"name": "tab\there", "password": "long enough"})",
                             R"({"name": "Bob", "password": "short"})", R"({"name": "Bob"})", R"([])"})
        EXPECT_EQ(SignInAt("facebook", body).StatusCode, 400) << body;
    EXPECT_EQ(SignInAt("twitter", R"({"name": "Bob", "password": "long enough"})").StatusCode, 400);
    EXPECT_EQ(SignInAt("play/code", R"({"token": "made-up"})").StatusCode, 401);

    const auto pat = nlohmann::json::parse(SignInAt("play", R"({"name": "Pat", "password": "pats-password"})").Body);
    const auto a = Registered("a");
    Await(a->ConnectProvider(AuthProviderCredentials::ForPlay(PlayCode(pat.at("token")))));
    EXPECT_EQ(Await(a->WhoAmI()).Name, "Pat");

    // A second code from the same sign-in token, since the first was spent on the connection
    // above. Install b uses it up, so c must fail with the same text.
    const std::string code = PlayCode(pat.at("token"));
    Await(Start("b")->LoginWithProvider(AuthProviderCredentials::ForPlay(code)));
    EXPECT_THROW(Await(Start("c")->LoginWithProvider(AuthProviderCredentials::ForPlay(code))),
                 ProviderCredentialsException)
        << "A code is good once";
    const std::string late = PlayCode(pat.at("token"));
    // Read before the clock is replaced, so the new clock stands still at one moment, eleven
    // minutes on, by which time the unused code has expired.
    const DateTime later = DateTime::UtcNow().AddMinutes(11);
    DateTime::SetClock([later] { return later; });
    EXPECT_THROW(Await(Start("d")->LoginWithProvider(AuthProviderCredentials::ForPlay(late))),
                 ProviderCredentialsException);
    EXPECT_THROW(Await(a->ConnectProvider(AuthProviderCredentials::ForFacebook("made-up-token"))),
                 ProviderCredentialsException);

    // Walks the whole persistent folder, the server's own files among them, so a password written
    // out as plain text by either side would be found.
    for (const auto& entry : fs::recursive_directory_iterator(Platform::Folders::Persistent()))
        if (entry.is_regular_file())
            EXPECT_THAT(Platform::ReadFile(entry.path()), Not(HasSubstr("pats-password"))) << entry.path();
}

TEST_F(Accounts, EachRefreshKeepsTheNextRefreshTokenAcrossRestartsOfBothSides) {
    const auto first = Registered("a");
    // Overlapping refreshes send the same token, and both are answered.
    const auto one = first->RefreshIdentityToken();
    const auto two = first->RefreshIdentityToken();
    EXPECT_TRUE(Await(one).IsValid());
    EXPECT_TRUE(Await(two).IsValid());
    // Two rounds, because the second one loads what the first one saved. A refresh that kept its
    // new token in memory only would pass the first round, and a server that forgot it would fail
    // after the restart.
    for (int start = 0; start < 2; ++start) {
        server.emplace();
        const auto next = Start("a");
        Await(next->Load());
        EXPECT_TRUE(Await(next->RefreshIdentityToken()).IsValid()) << start;
        EXPECT_EQ(next->User(), first->User());
    }
    // The first start still holds a token that the later starts have replaced twice.
    EXPECT_THROW(Await(first->RefreshIdentityToken()), InvalidRefreshTokenException);
}

// The refresh is begun but not awaited before Delete, so its answer can arrive for an account that
// is gone. It must then end in an exception and leave neither a user in memory nor a file.
TEST_F(Accounts, ALateRefreshDoesNotBringBackADeletedAccount) {
    const auto service = Registered("a");
    const auto refresh = service->RefreshIdentityToken();
    Await(service->Delete());
    EXPECT_THROW(Await(refresh), IdentityNotAvailableException);
    EXPECT_EQ(service->State(), AuthState::None);
    EXPECT_FALSE(fs::exists(IdentityFile("a")));
}

TEST_F(Accounts, OnlyARefusalUnloadsTheIdentity) {
    const auto service = Registered("a");
    // None of these says that the user is gone, so each one fails the refresh and keeps the user.
    // Even Unauthorized belongs here; NotFound, below, is the answer that unloads.
    for (const Fault fault : {Fault::CutShort, Fault::Html, Fault::Unauthorized, Fault::ServerError}) {
        server->Heal();
        server->Fail("/auth/", fault);
        EXPECT_ANY_THROW(Await(service->RefreshIdentityToken()));
        // WhoAmI reports the same trouble differently: it does not throw but gives a user that is
        // not valid, while the service's own User stays as it was.
        EXPECT_FALSE(Await(service->WhoAmI()).IsValid());
        EXPECT_TRUE(service->User().IsValid());
    }
    server->Heal();
    server->Fail("/auth/", Fault::NotFound);
    EXPECT_THROW(Await(service->RefreshIdentityToken()), InvalidUserException);
    EXPECT_EQ(service->State(), AuthState::None);
    // Unloading clears memory and leaves the file, unlike Delete, which removes it.
    EXPECT_TRUE(fs::exists(IdentityFile("a")));
}

// Written once, outside the loop, the older file has to serve all five rounds, so loading from it
// must not remove it. Its keys are capitalised and its provider "Facebook" is read as "facebook".
TEST_F(Accounts, ACorruptIdentityFileGivesWayToTheOlderOne) {
    const fs::path legacy = Platform::Folders::Persistent() / "Pemba/auth_storage.json";
    Platform::WriteFile(legacy,
                        R"({"User":{"id":"old","links":[{"type":"Facebook","id":"7"}]},"RefreshToken":{"Data":"r"}})");
    for (const char* corrupt : {"null", "", "{\"user\":", R"({"user":null})", R"({"user":{"id":1}})"}) {
        Platform::WriteFile(IdentityFile("a"), corrupt);
        const auto service = Start("a");
        Await(service->Load());
        EXPECT_EQ(service->User().ToString(), R"(User("old",[Link("facebook","7")]))") << corrupt;
    }
    // Deletes from a fresh start that has loaded nothing. The older file must go as well, or the
    // next Load would bring the deleted user back.
    Await(Start("a")->Delete());
    EXPECT_FALSE(fs::exists(legacy));
    EXPECT_THROW(Await(Start("a")->Load()), IdentityNotAvailableException);
}

TEST_F(Accounts, TheServerKeepsUsersApartAndExportsAndErasesTheirData) {
    const std::string mine = Await(Registered("a")->ProvideIdentityToken()).Token;
    const std::string theirs = Await(Registered("b")->ProvideIdentityToken()).Token;
    EXPECT_EQ(Call(mine, "/v1.0/profile", R"({"profile":"my save","version":2})").StatusCode, 200);
    // The profile is a text to the server, so a number in its place is refused, and the save above
    // stays for the export.
    EXPECT_EQ(Call(mine, "/v1.0/profile", R"({"profile":1,"version":2})").StatusCode, 400);
    EXPECT_EQ(Call(theirs, "/v1.0/profile").StatusCode, 404);
    for (const char* path : {"/v1.0/profile", "/v1.0/metrics", "/v1.0/gdpr/delete", "/v2.0/auth/facebook/connect"})
        EXPECT_EQ(Call("forged", path, "{}").StatusCode, 401) << path;
    for (const auto& file : fs::directory_iterator(Platform::Folders::Persistent() / "server"))
        EXPECT_EQ(Platform::TryReadFile(file).value_or("").find(mine), std::string::npos) << file;

    EXPECT_EQ(JsonDict::Deserialize(Call(mine, "/v1.0/gdpr/status").Body).GetInt("kind"), 5);
    EXPECT_EQ(Call(mine, "/v1.0/gdpr/assemble", "{}").StatusCode, 200);
    // Refused right after the export was assembled, yet accepted further down, once the status has
    // been read and the export fetched. The order of these calls is part of the test.
    EXPECT_EQ(Call(mine, "/v1.0/gdpr/delete", "{}").StatusCode, 409);
    const std::string url = JsonDict::Deserialize(Call(mine, "/v1.0/gdpr/status").Body).GetDict("job").GetString("url");
    // Keeps the path alone: the first 26 characters are the address, and the rest starts at its
    // slash, as Call expects. The export is then fetched with an empty token, so its URL is what
    // grants access until the deletion.
    const std::string exportPath = url.substr(std::string_view(Api).size());
    EXPECT_THAT(Call("", exportPath).Body, HasSubstr("my save"));

    EXPECT_EQ(Call(mine, "/v1.0/gdpr/delete", "{}").StatusCode, 200);
    EXPECT_EQ(JsonDict::Deserialize(Call(mine, "/v1.0/gdpr/status").Body).GetDict("job").GetInt("state"), 1);
    EXPECT_EQ(Call(mine, "/v1.0/profile").StatusCode, 404);
    EXPECT_EQ(Call("", exportPath).StatusCode, 404);
}

TEST(AuthDocuments, AreWrittenWholeAndReadStrictly) {
    // Compared character by character after a round trip, so key order, nulls that are written out
    // and the seven digits of the fraction all count.
    const std::string stored =
        R"({"user":{"id":"u","name":null,"picture":null,"links":[{"provider":"play","id":"1"}]},)"
        R"("refreshToken":{"token":"r"},)"
        R"("identityToken":{"token":"t","expiresAt":"2024-01-02T03:04:05.5000000Z"}})";
    EXPECT_EQ(AuthJson::Serialize(AuthJson::DeserializeIdentity(stored)), stored);
    EXPECT_EQ(AuthJson::Serialize(RefreshRequest{"r"}), R"({"refreshToken":"r","fbAccessToken":null})");
    // The same text "null" reads as an empty state here but is refused as a stored identity below.
    EXPECT_FALSE(AuthJson::DeserializeState("null").User);
    EXPECT_THAT([] { AuthJson::DeserializeIdentity("null"); },
                testing::ThrowsMessage<InvalidOperationException>("typecode is null, struct not supported"))
        << "a stored identity is a record, and not as a broken text";
    EXPECT_EQ(AuthJsonHttpSerializer::Instance.Serialize(RefreshRequest{"r"}),
              AuthJson::Serialize(RefreshRequest{"r"}));
    EXPECT_EQ(AuthJsonHttpSerializer::Instance.Deserialize<AuthStoredIdentity>(stored).RefreshToken.Token, "r");
    // Numbers are not taken from strings, and 4294967296 is 2^32, one more than 32 bits can hold.
    // Each failure must surface as a ParseException.
    for (const char* broken :
         {"", "[]", R"({"idTokenTtl":"3600"})", R"({"idTokenTtl":4294967296})", R"({"idToken":1})"})
        EXPECT_THROW(AuthJson::DeserializeState(broken), ParseException) << broken;
    // Printing a token shows dots in place of its text, so a logged one gives nothing away.
    EXPECT_EQ(AuthRefreshToken{"twenty-characters-20"}.ToString(), "Refresh(\"..\")");
}

/// A name outside ASCII is written as its UTF-8, as the account service reads it, and control characters as escapes;
/// files that older builds wrote with escapes still load. A record in a stored identity is never null.
TEST(AuthDocuments, WriteTextAsUtf8AndRefuseANullRecordInAStoredIdentity) {
    const std::string stored =
        "{\"user\":{\"id\":\"u\",\"name\":\"Zo\u00EB \U0001F3C3\\u0001\\\"\",\"picture\":null,\"links\":[]},"
        "\"refreshToken\":{\"token\":\"r\"},\"identityToken\":{\"token\":\"t\",\"expiresAt\":\"2024-01-02T03:04:05Z\"}"
        "}";
    const AuthStoredIdentity identity = AuthJson::DeserializeIdentity(stored);
    EXPECT_EQ(identity.User.Name, "Zo\u00EB \U0001F3C3\x01\"");
    EXPECT_EQ(AuthJson::Serialize(identity), stored);
    // The raw string passes the escapes on to the parser, where the pair d83c, dfc3 joins into the
    // single character U+1F3C3. The other records are absent, which is allowed; only null is
    // refused.
    EXPECT_EQ(AuthJson::DeserializeIdentity(R"({"user":{"name":"Zo\u00eb \ud83c\udfc3"}})").User.Name,
              "Zo\u00EB \U0001F3C3")
        << "as older builds wrote it";
    EXPECT_EQ(AuthJson::Serialize(AuthProviderCredentials::ForFacebook("t\u00F6k")), "{\"token\":\"t\u00F6k\"}");
    // A null list reads as an empty one, whereas a null inside the list is refused below.
    EXPECT_TRUE(AuthJson::DeserializeIdentity(R"({"user":{"links":null}})").User.Links.empty());

    for (const char* nullRecord : {R"({"user":null})", R"({"refreshToken":null})", R"({"identityToken":null})",
                                   R"({"user":{"id":"u","links":[null]}})"})
        EXPECT_THAT([&] { AuthJson::DeserializeIdentity(nullRecord); },
                    ThrowsMessage<InvalidOperationException>("typecode is null, struct not supported"))
            << nullRecord;
}

/// The service builder's default backend provides nothing, and says so at the call, before any task exists.
TEST(NullBackends, RefuseEveryOperationAtTheCall) {
    const Shared<IAuthBackend> backend =
        NullBackendBuilder().Build(LogChannels::Engine("AuthService", LogLevel::Error), nullptr);
    const AuthProviderCredentials credentials = AuthProviderCredentials::ForFacebook("t");
    // Each call is wrapped so that it runs inside the check. No task is awaited, so an exception
    // stored in a task, and not thrown by the call itself, would fail the test. The names are
    // spelled as in the message, hence "Whoami".
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"Register", [&] { (void)backend->Register({}); }},
        {"Refresh", [&] { (void)backend->Refresh({"r"}, "", {}); }},
        {"Whoami", [&] { (void)backend->WhoAmI({}, {}); }},
        {"Login", [&] { (void)backend->Login(credentials, {}); }},
        {"Connect", [&] { (void)backend->Connect({}, credentials, {}); }},
        {"Disconnect", [&] { (void)backend->Disconnect({}, AuthProvider::Facebook, {}); }},
    };
    for (const auto& [operation, call] : calls)
        EXPECT_THAT(call,
                    ThrowsMessage<NotImplementedException>(std::string("NullBackend does not provide ") + operation));
}

} // namespace
} // namespace VORN::Auth
