/*
 * Plays the privacy flows in a launched game: copies and deletions of the player's data, the rules
 * of age and region, the tracking prompt, and attribution from links. Short scripts tap through
 * the views and wait for them, after which a test reads the consent model, the view tree or the
 * attribution journal. For data requests a fake backend stands behind the service, and a test
 * edits its job to move the work along. The attribution tests start the game themselves, with or
 * without a link.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "game_support/GameTest.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Journal.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "records/AppCore.h"
#include "services/accounts/backend/MockRequestResolver.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "services/analytics/privacy/AppDataConsentDialog.h"
#include "services/analytics/privacy/AttDialogIOSImplementation.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;
using enum DataProcessingJobKind;

/// Holds one job at a time, as the backend does.
struct FakeBackend {
    // The resolvers capture `this`, so the backend must stay where it was built; the fixture holds
    // it by a shared pointer for that reason.
    FakeBackend() {
        auto mock =
            New<MockRequestResolver>("data_protection", LogChannels::Engine("AppServices", LogLevel::Error), nullptr);
        mock->RegisterResolver<DataProcessingResponse>(Platform::HttpMethod::Get, "status",
                                                       [this] { return Status(); });
        mock->RegisterResolver<DataProcessingResponse>(Platform::HttpMethod::Post, "assemble",
                                                       [this] { return Request(Assemble); });
        mock->RegisterResolver<DataProcessingResponse>(Platform::HttpMethod::Post, "delete",
                                                       [this] { return Request(Delete); });
        Service.Setup(mock);
    }

    DataProcessingResponse Status() const { return {{{.IsSuccess = true, .StatusCode = 200}}, Job}; }
    // While a job is held, a request of either kind gets 409 and leaves that job as it is.
    // Otherwise the new job is stored and comes back in the same form as a status.
    DataProcessingResponse Request(DataProcessingJobKind kind) {
        if (Job)
            return {{{.StatusCode = 409}}};
        Job = DataProcessingJob{kind};
        return Status();
    }

    DataProtectionService Service;
    // Nothing here finishes a job or removes it; a test does that by writing to this field.
    std::optional<DataProcessingJob> Job;
};

class Privacy : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
        // Swapped in once the main menu is up, so requests made during start-up did not go to the
        // fake.
        Manager().Service = &backend->Service;
    }

    static DataProtectionManager& Manager() { return AppManagers::DataProtection(); }
    static DataConsentModel& Model() { return *Profile().DataConsent; }

    void OpenMyData() { Play("frames 60\nopen ui_data_protection_popup_view\nframes 30"); }
    /// Chooses, proceeds, and waits for the message.
    void Request(const std::string& option) {
        OpenMyData();
        // The dialog's Negative button is the one that goes on with the request. The message that
        // follows is left open for the test to read, and Positive closes it.
        Play("tap " + option +
             "\nframes 30\ntap SendRequest\nwait-view ui_dialog_window_popup_view\ntap Negative\nframes 90");
    }

    Shared<FakeBackend> backend = New<FakeBackend>();
};

TEST_F(Privacy, AgeAndRegionDecideWhatIsAllowed) {
    // Consent may be asked for from 16, but from 13 in "de".
    GameDataManager::Instance().AgeGroups()->DataConsentAge = {16, {{"de", 13}}};
    const struct {
        // Age 0 allows nothing, like an age that is too low. At 15 in "fr" social providers are
        // allowed while consent is not, so they do not follow the region's consent age. A player
        // of 13 in "de" may consent and still is not of safe age.
        int Age;
        const char* Region;
        bool Consent, Social, Safe;
    } cases[] = {{0, "de", false, false, false},
                 {12, "de", false, false, false},
                 {13, "de", true, true, false},
                 {15, "fr", false, true, false},
                 {16, "fr", true, true, true}};
    // Starts from a player who was not asked, so that age and region decide the first answer.
    Model().Consent = ConsentStatus::NotAsked;
    for (const auto& [age, region, consent, social, safe] : cases) {
        SCOPED_TRACE(age);
        Manager().SetUserAge(age);
        Model().Region = region;
        EXPECT_EQ(Manager().ShouldAskForDataConsent(), consent);
        EXPECT_EQ(Manager().AreSocialProvidersAllowed(), social);
        EXPECT_EQ(Manager().IsOfSafeAge(), safe);
    }
}

TEST_F(Privacy, ACopyIsRequestedFollowedAndOpened) {
    Request("RequestCopy");
    EXPECT_THAT(Game->Tree(), AllOf(HasSubstr("may take time"), HasSubstr("being prepared")));
    Play("tap Positive\nwait-view ui_data_protection_popup_view\nback");

    // The finished job is written straight into the backend; opening the popup again is what
    // brings its state to the game.
    backend->Job = {Assemble, DataProcessingJobState::Done, "https://api.tarnox.example/copy"};
    OpenMyData();
    Play("tap OpenReport");
    EXPECT_EQ(Platform::UrlOpener::LastOpened(), backend->Job->Url);
    // Opening the report closes the matter for the player, so no job status remains.
    EXPECT_EQ(Model().DataJobStatus, DataProtectionJobStatus::None);
}

TEST_F(Privacy, AFinishedDeletionWithdrawsConsent) {
    Request("DeleteData");
    Play("tap Positive\nwait-view ui_main_menu_view");
    // Accepting the request is not yet the deletion: this status stays until the backend reports
    // the job as done.
    EXPECT_TRUE(Model().HasJobStatus(DataProtectionJobStatus::AskForDeletion));

    backend->Job->State = DataProcessingJobState::Done;
    // With the job done, going to the data popup brings up a dialog instead, and confirming it
    // leads back to the main menu.
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiDataProtectionPopupView);
    Play("wait-view ui_dialog_window_popup_view\ntap Positive\nwait-view ui_main_menu_view");
    EXPECT_EQ(Model().Consent, ConsentStatus::Refused);
    EXPECT_EQ(Model().DataJobStatus, DataProtectionJobStatus::None);
}

TEST_F(Privacy, ADeletionIsNotAcceptedWhileACopyIsInTheWay) {
    // A copy is already under way, so the fake answers the deletion with 409 and the model must
    // record no job.
    backend->Job = DataProcessingJob{Assemble};
    Request("DeleteData");
    EXPECT_THAT(Game->Tree(), HasSubstr("The request failed"));
    EXPECT_EQ(Model().DataJobStatus, DataProtectionJobStatus::None);
    // The held job is itself a copy, so asking for one succeeds even though the fake would refuse
    // a second job.
    const auto download = Manager().RequestDownload();
    Game->WaitUntil("the request", [&] { return download.IsCompleted(); });
    EXPECT_TRUE(download.Result());
}

TEST_F(Privacy, TheSystemTrackingPromptOverridesTheViewsAnswerAndIsAskedOnce) {
    std::vector<std::string> sent;
    AppManagers::Analytics().OnEvent.Add(this, [&](const AnalyticsDataEvent& event) {
        // Other events may be sent meanwhile; the filter keeps the prompt's own pair comparable.
        if (event.Name.starts_with("att_prompt"))
            sent.push_back(event.Name);
    });
    Model().Consent = ConsentStatus::Default;
    AttDialogIOSImplementation dialog(Assets::Load<ViewConfig>("ui_data_consent_view"));
    ASSERT_TRUE(dialog.NeedsToBeShown());

    // `Show` returns a task that needs frames to finish, so the view is answered by script before
    // the task is awaited.
    const Task<> shown = dialog.Show();
    Play("wait-view ui_data_consent_view\ntap Accept");
    Game->WaitUntil("the prompt", [&] { return shown.IsCompleted(); });
    // This system has no prompt: its answer is "not supported", which leaves the player not asked.
    constexpr auto unsupported = Ads::ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationNotSupported;
    EXPECT_EQ(Model().ATTAuthorizationStatus, unsupported);
    // The player tapped Accept, yet the system's answer decides, and consent does not become
    // Given.
    EXPECT_EQ(Model().Consent, ConsentStatus::NotAsked);
    EXPECT_EQ(Platform::Preferences::GetInt(AppDataConsentDialog::ATTPlayerPref), static_cast<int>(unsupported));
    EXPECT_THAT(sent, ElementsAre("att_prompt_show", "att_prompt_response"));
    // Consent is still open, but the prompt has had its answer and does not come up again.
    EXPECT_TRUE(Manager().ShouldAskForDataConsent());
    EXPECT_FALSE(dialog.NeedsToBeShown());
}

using Attribution = GameTest;

/// The text under a key, when there is one.
std::optional<std::string> Text(const AppUserAttribution& attribution, std::string_view key) {
    std::string value;
    // The returned flag decides, so an absent key is told apart from a key with an empty text.
    return attribution.TryGetAttribution(key, value) ? std::optional(value) : std::nullopt;
}

TEST_F(Attribution, LinksReachTheGameAndAreReportedOnlyWithConsent) {
    // The first `a` wins over the second and over the 9 in the JSON of `_p`, while `c` comes from
    // that JSON. Once unpacked, `_p` is not kept itself. `flag` has no equals sign and `x` has
    // two, so both are skipped, and `%20` stays encoded.
    LaunchReturning("tarnox://open?a=1&a=2&flag&x=1=2&b=%20&_p=%7B%22a%22%3A%229%22%2C%22c%22%3A%223%22%7D");
    FinishStartUp();
    AppUserAttribution& attribution = *AppCore::Instance().UserAttribution;
    const std::pair<const char*, std::optional<std::string>> expected[] = {{"a", "1"}, {"b", "%20"}, {"c", "3"},
                                                                           {"_p", {}}, {"flag", {}}, {"x", {}}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Text(attribution, key), value) << key;

    int calls = 0;
    // The launch link has already been received, so registering calls the handler at once; the two
    // links below bring the count to 3.
    attribution.RegisterToAttributionReceived([&] { ++calls; });
    AppManagers::DataProtection().SetConsent(ConsentStatus::Refused);
    // `_p` is not JSON here, so it is kept as plain text.
    Application::DeepLinkActivated.Raise("tarnox://open?a=5&_p=broken");
    // A link without a query is stored whole under "attribution". It adds to the earlier data, so
    // `a` is still "5" afterwards.
    Application::DeepLinkActivated.Raise("tarnox://plain");
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Text(attribution, "a"), "5");
    EXPECT_EQ(Text(attribution, "_p"), "broken");
    EXPECT_EQ(Text(attribution, "attribution"), "tarnox://plain");
    // Launch and login were reported before consent was refused; the two later links were not. The
    // name "user_launch_attribution" does not contain "user_attribution", so the last check is not
    // misled by it.
    EXPECT_THAT(*Platform::TryReadFile(Platform::Journal("attribution").Path()),
                AllOf(HasSubstr("user_launch_attribution"), HasSubstr("login"), Not(HasSubstr("user_attribution"))));
}

TEST_F(Attribution, ClearedDataStaysPresentAndValuesConvertToTheAskedType) {
    LaunchReturning();
    FinishStartUp();
    AppUserAttribution& attribution = *AppCore::Instance().UserAttribution;
    int calls = 0;
    attribution.RegisterToAttributionReceived([&] { ++calls; });
    ASSERT_EQ(calls, 0); // Started without a link.
    // Clearing leaves an empty set that still counts as received, so the next registration is
    // called at once. The handler registered earlier is not called, hence a count of 1.
    attribution.ClearAttributionData();
    attribution.RegisterToAttributionReceived([&] { ++calls; });
    EXPECT_EQ(calls, 1);

    attribution.FakeTrigger(
        {{"level", "12"}, {"word", "twelve"}, {"rate", "2.5"}, {"on", "True"}, {"huge", "3000000000"}});
    int level = -1;
    EXPECT_TRUE(attribution.TryGetAttribution("level", level));
    EXPECT_EQ(level, 12);
    double rate = 0;
    EXPECT_TRUE(attribution.TryGetAttribution("rate", rate));
    EXPECT_EQ(rate, 2.5);
    bool on = false;
    EXPECT_TRUE(attribution.TryGetAttribution("on", on));
    EXPECT_TRUE(on);
    int64_t huge = 0;
    EXPECT_TRUE(attribution.TryGetAttribution("huge", huge));
    // "twelve" is no number, 3000000000 is above the largest `int` of 2147483647 though it fits
    // `int64_t`, and the last key does not exist.
    for (const char* key : {"word", "huge", "absent"}) {
        // Starting from -1 shows that a failed call writes 0 rather than leaving the variable
        // alone.
        int number = -1;
        EXPECT_FALSE(attribution.TryGetAttribution(key, number)) << key;
        EXPECT_EQ(number, 0) << key;
    }
}

} // namespace
} // namespace VORN::Tarnox
