/*
 * Links and unlinks accounts from the settings screen of the running game, against a server that
 * the fixture starts. Typing and tapping go through Play, while the linked state is read from the
 * auth manager, so each test checks both what the player sees and what is really connected. One
 * test also makes sure that a typed password appears neither in the scene's text nor in a saved
 * file.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/controls/InputField.h"
#include "game_support/FakeSocialProvider.h"
#include "game_support/FaultyServer.h"
#include "game_support/GameTest.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "records/profile/IdentityModel.h"
#include "services/accounts/AuthManager.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;

class CloudSaveScreen : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        // The server is up before the network is switched on. The credentials issued last give the
        // name a password, without which the wrong one could not be refused.
        server.emplace();
        Platform::HttpNetwork::SetOffline(false);
        FinishStartUp();
        Await(IssuedFacebookCredentials("Ann", "anns-password"));
    }

    // Runs the game until the task has completed instead of blocking on it, and only then takes
    // the result.
    template <class T>
    T Await(const Task<T>& task) {
        Game->WaitUntil("the task", [&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// From the settings, into the sign-in dialog.
    void OpenSignIn(const std::string& row) {
        Play("open ui_settings_view\nframes 30\ntap " + row + "\nwait-view ui_sign_in_view\n");
    }
    void Type(const std::string& name, const std::string& password) {
        Play("tap SignInName\nwrite " + name + "\ntap SignInPassword\nwrite " + password + "\n");
    }
    bool IsLinked(const Auth::AuthProvider& provider) { return AppManagers::Auth().IsConnectedToProvider(provider); }

    // Optional so that it can be built in SetUp, after the launch, and not together with the
    // fixture.
    std::optional<FaultyServer> server;
};

TEST_F(CloudSaveScreen, ASignInTakesTheRightPasswordOnlyAndNeverShowsIt) {
    Play("open ui_settings_view\nexpect-text Facebook\nexpect-text Play Games\n");
    OpenSignIn("CloudSaveFacebook");
    Play("expect-text A name has 1 to 32 characters, a password at least 8.\n"); // before any try
    Type("Ann", "not-anns-password");
    // Eight dots are the least that must show; the typed password has 17 characters.
    EXPECT_THAT(Game->Tree(), AllOf(HasSubstr("\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"),
                                    Not(HasSubstr("not-anns-password"))));
    Play("tap SignInButton\nframes 60\nexpect-text That name has another password.\n");
    EXPECT_FALSE(IsLinked(Auth::AuthProvider::Facebook));

    // What was typed stays, the password still as dots: the player mends it rather than typing it all again.
    const auto fieldNamed = [](std::string_view name) {
        for (const Ref<InputField>& field : Scene::FindComponents<InputField>())
            if (field->Owner().Name() == name)
                return field;
        // An empty reference when no field has the name, which the assertion below catches.
        return Ref<InputField>();
    };
    const Ref<InputField> name = fieldNamed("SignInName"), password = fieldNamed("SignInPassword");
    ASSERT_TRUE(name && password);
    EXPECT_EQ(name->Text(), "Ann");
    EXPECT_EQ(password->Text(), "not-anns-password");
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("not-anns-password")));
    // Only the beginning is set here; what is written next is added to its end, and together they
    // make the right password. This also shows that typing goes on from the text already in the
    // field.
    password->SetTextWithoutNotify("anns-");
    Play("tap SignInPassword\nwrite password\n");
    Play("tap SignInButton\nwait-view ui_settings_view\nframes 60\nexpect-text Connected\n");
    EXPECT_TRUE(IsLinked(Auth::AuthProvider::Facebook));
    EXPECT_EQ(Profile().Identity->Name, "Ann");
    // Goes through every file below the persistent folder. The right password is also the end of
    // the wrong one, so this search would find either.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Platform::Folders::Persistent()))
        if (entry.is_regular_file())
            EXPECT_THAT(Platform::ReadFile(entry.path()), Not(HasSubstr("anns-password"))) << entry.path();
}

TEST_F(CloudSaveScreen, CancelLeavesItDisconnected) {
    OpenSignIn("CloudSavePlayGames");
    Play("tap SignInCancelButton\nwait-view ui_settings_view\nframes 60\n");
    EXPECT_FALSE(IsLinked(Auth::AuthProvider::Play));
    // The match minds upper and lower case, so a text such as "Disconnected" would not trip it.
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("Connected")));
}

TEST_F(CloudSaveScreen, OnlyTheLastLinkAsksBeforeItGoes) {
    Play("sign-in facebook Ann anns-password\nsign-in play Pat pats-password\n");
    ASSERT_TRUE(IsLinked(Auth::AuthProvider::Facebook) && IsLinked(Auth::AuthProvider::Play));
    // With two accounts linked, one tap unlinks this one and no dialog has to be answered.
    Play("open ui_settings_view\nframes 30\ntap CloudSavePlayGames\nframes 90\n");
    EXPECT_FALSE(IsLinked(Auth::AuthProvider::Play)) << "Another link is left, so nothing asks";

    // The dialog's buttons are the other way round from what their names suggest: Positive keeps
    // the link and Negative removes it.
    Play("tap CloudSaveFacebook\nwait-view ui_dialog_window_popup_view\nexpect-text Disconnect?\ntap Positive\n"
         "wait-view ui_settings_view\nframes 60\n");
    EXPECT_TRUE(IsLinked(Auth::AuthProvider::Facebook)) << "Cancel keeps it";
    Play("tap CloudSaveFacebook\nwait-view ui_dialog_window_popup_view\ntap Negative\nwait-view ui_settings_view\n"
         "frames 90\n");
    EXPECT_FALSE(IsLinked(Auth::AuthProvider::Facebook));
}

} // namespace
} // namespace VORN::Tarnox
