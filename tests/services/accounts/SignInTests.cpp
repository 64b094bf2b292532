/*
 * Drives the sign-in services through their dialog and checks what they return, what they keep on
 * disk and what they write to logs. The SignIn fixture catches each dialog in Shown(); a test
 * starts a connection, answers with Type or Cancel, and only then awaits the result. Restart
 * rebuilds the Facebook and Play Games providers, so what they still know must come from disk.
 * Amazon and the Apple services have no dialog here and are checked for their refusals, and the
 * last test covers the masking of tokens in log text.
 */
#include "game_support/FaultyServer.h"
#include "platform/FacebookSdk.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/PlayGamesSdk.h"
#include "platform/Preferences.h"
#include "platform/SignInPrompt.h"
#include "services/accounts/auth/DefaultAuthService.h"
#include "services/accounts/auth/DefaultAuthServiceBuilder.h"
#include "services/accounts/auth/ProviderCredentialsException.h"
#include "services/accounts/signin/amazon/AmazonAuthentication.h"
#include "services/accounts/signin/applesignin/AppleSignInAuthentication.h"
#include "services/accounts/signin/applesignin/AppleSignInPlugin.h"
#include "services/accounts/signin/facebook/FacebookAuthentication.h"
#include "services/accounts/signin/gamecenter/GameCenterAuthentication.h"
#include "services/accounts/signin/gamecenter/GameCenterPlugin.h"
#include "services/accounts/social/AmazonSocialProvider.h"
#include "services/accounts/social/FacebookSocialProvider.h"
#include "services/accounts/social/GameCenterSocialProvider.h"
#include "services/accounts/social/PlayGamesSocialProvider.h"
#include "services/accounts/social/SignInWithAppleSocialProvider.h"
#include "support/EngineTest.h"

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Platform::SignInPrompt;
using Platform::SignInRefusal;

/// The dialog of the sign-in services, answered by the test.
std::optional<SignInPrompt>& Shown() {
    // Outlives the fixtures, so both constructor and destructor empty it; a dialog left over from
    // one test would otherwise be answered by the next.
    static std::optional<SignInPrompt> shown;
    return shown;
}

class SignIn : public EngineTest {
protected:
    SignIn() {
        Shown().reset();
        SignInPrompt::Present = [](SignInPrompt prompt) { Shown() = std::move(prompt); };
        Restart();
    }
    // Runs before the members are destroyed and clears the hooks that are shared by the whole
    // process, so no later test meets this one's dialog or SDKs.
    ~SignIn() override {
        SignInPrompt::Present = nullptr;
        Shown().reset();
        Platform::FacebookSdk::Install(nullptr);
        Platform::PlayGamesSdk::Install(nullptr);
    }

    /// As a new start of the game does: the services read what they kept.
    void Restart() {
        Platform::FacebookSdk::Install(nullptr);
        Platform::PlayGamesSdk::Install(nullptr);
        // emplace destroys the old provider before it builds the new one, so nothing held in its
        // members carries over.
        facebook.emplace(Log::Null());
        play.emplace(Log::Null());
    }

    /// Waits for the dialog and types into it. The dialog closes on success.
    std::optional<SignInRefusal> Type(const std::string& name, const std::string& password) {
        EXPECT_TRUE(RunUntil([] { return Shown().has_value(); }));
        const auto refusal = Await(Shown()->Submit(name, password));
        // An empty refusal means the service accepted the input. After a refusal the dialog stays
        // in Shown(), so the next Type answers the same one.
        if (!refusal)
            Shown().reset();
        return refusal;
    }
    void Cancel() {
        EXPECT_TRUE(RunUntil([] { return Shown().has_value(); }));
        // Shown() is emptied before Cancel runs, so a dialog presented during the call would not
        // be wiped out.
        std::exchange(Shown(), std::nullopt)->Cancel();
    }

    static std::string Journal() {
        // A missing journal reads as empty text, so a test fails on its expected content and not
        // on an exception.
        return Platform::TryReadFile(Platform::Folders::Persistent() / "journals" / "signin.jsonl").value_or("");
    }
    static Shared<Auth::DefaultAuthService> Account(std::string install) {
        Auth::DefaultAuthServiceBuilder builder;
        builder.WithHttpBackend("https://api.tarnox.example", "v2.0");
        // Gives each install name a workspace of its own, so "a", "b" and "c" can act as separate
        // installs within one test.
        builder.WithPersistentStorage().Workspace = std::move(install);
        const auto service = builder.Build();
        Await(service->Register());
        return service;
    }

    // Declared first: it is up before the constructor body creates the providers, and it is
    // destroyed after them.
    FaultyServer server;
    std::optional<FacebookSocialProvider> facebook;
    std::optional<PlayGamesSocialProvider> play;
};

TEST_F(SignIn, AFacebookSignInLastsAcrossStartsAndOnlyItsTokenIsKept) {
    EXPECT_TRUE(Await(facebook->InitializeProviderAsync(true)));
    EXPECT_FALSE(facebook->IsConnected());
    // Not awaited yet, because the task cannot finish before Type has answered the dialog.
    const Task<bool> connecting = facebook->ConnectToProvider();
    EXPECT_EQ(Type("Ann", "anns-password"), std::nullopt);
    EXPECT_TRUE(Await(connecting));

    const auto credentials = Await(facebook->GetAuthCredentials());
    ASSERT_TRUE(credentials);
    const std::string token = facebook->ProviderAccessToken();
    const auto account = Account("a");
    Await(account->ConnectProvider(*credentials));
    EXPECT_EQ(Await(account->WhoAmI()).Name, "Ann");

    const fs::path kept = Platform::Folders::Persistent() / "signin" / "facebook";
    // Compared for equality, so one extra permission bit fails the test: the file is for its owner
    // to read and write, and the folder is open to its owner alone.
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(kept.parent_path()).permissions(), fs::perms::owner_all);

    Restart();
    EXPECT_TRUE(Await(facebook->InitializeProviderAsync(false)));
    EXPECT_TRUE(facebook->IsConnected());
    // Finishes without a call to Type, from the sign-in read back after the restart.
    EXPECT_TRUE(Await(facebook->ConnectToProvider()));
    EXPECT_FALSE(Shown()) << "A kept sign-in needs no dialog";
    EXPECT_EQ(facebook->ProviderAccessToken(), token);
    // This test initialises the provider with true and, after the restart, with false; both sets
    // of options must appear in the journal.
    EXPECT_THAT(Journal(), HasSubstr(R"("options":"LDU","country":"1","state":"1000")"));
    EXPECT_THAT(Journal(), HasSubstr(R"("options":"","country":"0","state":"0")"));

    Await(facebook->DisconnectFromProvider());
    EXPECT_FALSE(facebook->IsConnected());
    EXPECT_FALSE(fs::exists(kept));
    // Searches what is left after the sign-out, the journal included. Folders are skipped, as they
    // cannot be read as files.
    for (const auto& entry : fs::recursive_directory_iterator(Platform::Folders::Persistent()))
        if (entry.is_regular_file())
            EXPECT_THAT(Platform::ReadFile(entry.path()), Not(HasSubstr("anns-password"))) << entry.path();
}

TEST_F(SignIn, TheDialogStaysUntilTheServiceTakesTheNameAndPasswordOrThePlayerCancels) {
    Await(facebook->InitializeProviderAsync(true));
    Task<bool> connecting = facebook->ConnectToProvider();
    EXPECT_EQ(Type("Bob", "bobs-password"), std::nullopt);
    EXPECT_TRUE(Await(connecting));
    // A kept sign-in would connect without a dialog, so the player has to be signed out before the
    // refusals can be tried. The first round also gave Bob a password that the next attempt can
    // get wrong.
    Await(facebook->DisconnectFromProvider());

    connecting = facebook->ConnectToProvider();
    EXPECT_EQ(Type("Bob", "not-bobs-password"), SignInRefusal::WrongPassword);
    EXPECT_EQ(Type("", "long enough"), SignInRefusal::BadInput);
    server.Fail("/v1.0/facebook", FaultyServer::Fault::Html);
    // Name and password are right here and in the next attempt, so the refusal can only come from
    // the reply or the connection.
    EXPECT_EQ(Type("Bob", "bobs-password"), SignInRefusal::BadReply);
    server.Refuse();
    EXPECT_EQ(Type("Bob", "bobs-password"), SignInRefusal::NoConnection);
    // Healed before the cancel, so the false result below comes from the player and not from the
    // refused connection.
    server.Heal();
    Cancel();
    EXPECT_FALSE(Await(connecting));
    EXPECT_FALSE(facebook->IsConnected());
    EXPECT_FALSE(fs::exists(Platform::Folders::Persistent() / "signin" / "facebook"));
}

TEST_F(SignIn, EachPlayGamesCodeIsFreshAndGoodOnce) {
    // Written before Restart, since the providers read their kept sign-in when they start.
    Platform::WriteFile(Platform::Folders::Persistent() / "signin" / "play", "{damaged");
    Restart();
    EXPECT_TRUE(Await(play->InitializeProviderAsync(true)));
    EXPECT_FALSE(play->IsConnected()) << "A damaged sign-in signs nobody in";
    Task<bool> connecting = play->ConnectToProvider();
    EXPECT_EQ(Type("Pat", "pats-password"), std::nullopt);
    EXPECT_TRUE(Await(connecting));

    // Both codes come from one sign-in and are fetched before either is used, so the second must
    // stay good after the first has been spent.
    const auto first = Await(play->GetAuthCredentials());
    const auto second = Await(play->GetAuthCredentials());
    ASSERT_TRUE(first && second);
    const auto a = Account("a");
    Await(a->ConnectProvider(*first));
    const auto b = Account("b");
    // Drops the user that Account("b") has just registered. The login with the second code must
    // then arrive at the user "a" linked with the first.
    b->Unload();
    Await(b->LoginWithProvider(*second));
    EXPECT_EQ(b->User().ID, a->User().ID);
    // The code was spent by "a", so even a new install cannot link with it.
    EXPECT_THROW(Await(Account("c")->ConnectProvider(*first)), Auth::ProviderCredentialsException);

    Restart();
    Await(play->InitializeProviderAsync(true));
    EXPECT_TRUE(play->IsConnected());
    Await(play->DisconnectFromProvider());
    // The sign-out must have removed the kept sign-in: Cancel waits for a dialog, and none would
    // appear otherwise.
    connecting = play->ConnectToProvider();
    Cancel();
    EXPECT_FALSE(Await(connecting)) << "A cancelled sign-in after a sign-out";
}

using AppleDevices = EngineTest;

TEST_F(AppleDevices, TheirServicesRefuseAtOnceHereAndNothingIsStored) {
    // Reads the error from the finished task, where Await would throw it. The temporary service in
    // each call below lives until the whole expression ends, and so through this wait.
    const auto failure = [](const AnyTask& task) {
        RunUntil([&] { return task.IsCompleted(); });
        return ExceptionMessage(task.Error());
    };
    EXPECT_EQ(failure(Auth::GameCenter::GameCenterAuthentication(Log::Null()).RequestCredentials({})),
              "RequestCredentials called but GameCenter is not available");
    EXPECT_EQ(failure(Auth::AppleSignIn::AppleSignInAuthentication(Log::Null()).RequestCredentials({})),
              "RequestCredentials called but AppleSignIn is not available");
    EXPECT_EQ(failure(Auth::Amazon::AmazonAuthentication(Log::Null()).RequestCredentials({})),
              "RequestCredentials called but Amazon Login is not available");

    Auth::GameCenter::GameCenterPlugin::OnRequestCredentialsComplete(0, {}); // Nothing pending: ignored.
    // The plugins report a refusal as a completed request with an error text, not as a failed
    // task, so Await can be used here.
    const auto request = Await(Auth::GameCenter::GameCenterPlugin().StartAuthRequest({}));
    EXPECT_TRUE(request.IsDone);
    EXPECT_EQ(request.Error, "GameCenter only works on Apple Devices.");
    EXPECT_EQ(Await(Auth::AppleSignIn::AppleSignInPlugin().StartAuthRequest({})).Error,
              "AppleSignIn only works on Apple Devices.");
    EXPECT_EQ(Await(Auth::AppleSignIn::AppleSignInPlugin().GetCredentialState("someone", {})),
              Auth::AppleSignIn::AppleUserCredentialState::NotFound);

    // Removes any earlier count, so the 1 below comes from this single attempt.
    Platform::Preferences::DeleteKey(GameCenterSocialProvider::TimesCancelledKey);
    GameCenterSocialProvider gameCenter(Log::Null());
    EXPECT_FALSE(Await(gameCenter.ConnectToProvider()));
    EXPECT_EQ(Platform::Preferences::GetInt(GameCenterSocialProvider::TimesCancelledKey), 1) << "Counted as a cancel";
    // Both values are stored before the provider is created, so it starts with a sign-in to ask
    // the service about.
    Platform::Preferences::SetString(SignInWithAppleSocialProvider::UserIDKey, "apple-user");
    Platform::Preferences::SetString(SignInWithAppleSocialProvider::TokenKey, "apple-token");
    SignInWithAppleSocialProvider apple(Log::Null());
    EXPECT_TRUE(Await(apple.InitializeProviderAsync(true)));
    EXPECT_FALSE(apple.IsConnected()) << "A stored sign-in that the service does not know is dropped";
    EXPECT_EQ(Platform::Preferences::GetString(SignInWithAppleSocialProvider::TokenKey), "");
    EXPECT_FALSE(Await(AmazonSocialProvider(Log::Null()).ConnectToProvider()));
}

TEST(SignInLog, TokensAreMasked) {
    // The escaped quote belongs to the token and must not end it, or the rest of the value would
    // stay readable. Other fields keep their text.
    EXPECT_EQ(Auth::Facebook::MaskTokens(R"({"access_token": "abc\"d", "name": "Ann", "token":"x"})"),
              R"({"access_token": "***", "name": "Ann", "token":"***"})");
    // Outside JSON the value ends at the "&", so the id after it stays readable.
    EXPECT_EQ(Auth::Facebook::MaskTokens("failed: accessToken=abc123&id=7"), "failed: accessToken=***&id=7");
    // The text breaks off inside the token: everything up to its end is masked, and the closing
    // quote is added.
    EXPECT_EQ(Auth::Facebook::MaskTokens(R"(cut: {"id_token": "abc)"), R"(cut: {"id_token": "***")");

    // A library's raw reply may be long: each of these once overflowed the stack.
    const std::string longText(200'000, 'a');
    EXPECT_EQ(Auth::Facebook::MaskTokens(R"({"token": ")" + longText + R"(", "name": ")" + longText + R"("})"),
              R"({"token": "***", "name": ")" + longText + R"("})");
    // The unquoted form ends at the space, so only the first long run is masked and the second is
    // kept whole.
    EXPECT_EQ(Auth::Facebook::MaskTokens("token=" + longText + " " + longText), "token=*** " + longText);
}

} // namespace
} // namespace VORN::Tarnox
