#include "content/gamedata/GameDataManager.h"
#include "game_support/GameTest.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Journal.h"
#include "platform/UrlOpener.h"
#include "records/AppCore.h"
#include "services/accounts/backend/MockRequestResolver.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;
using enum DataProcessingJobKind;

/// Holds one job at a time, as the backend does.
struct FakeBackend {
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
    DataProcessingResponse Request(DataProcessingJobKind kind) {
        if (Job)
            return {{{.StatusCode = 409}}};
        Job = DataProcessingJob{kind};
        return Status();
    }

    DataProtectionService Service;
    std::optional<DataProcessingJob> Job;
};

class Privacy : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
        Manager().Service = &backend->Service;
    }

    static DataProtectionManager& Manager() { return AppManagers::DataProtection(); }
    static DataConsentModel& Model() { return *Profile().DataConsent; }

    void OpenMyData() { Play("frames 60\nopen ui_data_protection_popup_view\nframes 30"); }
    /// Chooses, proceeds, and waits for the message.
    void Request(const std::string& option) {
        OpenMyData();
        Play("tap " + option +
             "\nframes 30\ntap SendRequest\nwait-view ui_dialog_window_popup_view\ntap Negative\nframes 90");
    }

    Shared<FakeBackend> backend = New<FakeBackend>();
};

TEST_F(Privacy, AgeAndRegionDecideWhatIsAllowed) {
    GameDataManager::Instance().AgeGroups()->DataConsentAge = {16, {{"de", 13}}};
    const struct {
        int Age;
        const char* Region;
        bool Consent, Social, Safe;
    } cases[] = {{0, "de", false, false, false},
                 {12, "de", false, false, false},
                 {13, "de", true, true, false},
                 {15, "fr", false, true, false},
                 {16, "fr", true, true, true}};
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

    backend->Job = {Assemble, DataProcessingJobState::Done, "https://api.tarnox.example/copy"};
    OpenMyData();
    Play("tap OpenReport");
    EXPECT_EQ(Platform::UrlOpener::LastOpened(), backend->Job->Url);
    EXPECT_EQ(Model().DataJobStatus, DataProtectionJobStatus::None);
}

TEST_F(Privacy, AFinishedDeletionWithdrawsConsent) {
    Request("DeleteData");
    Play("tap Positive\nwait-view ui_main_menu_view");
    EXPECT_TRUE(Model().HasJobStatus(DataProtectionJobStatus::AskForDeletion));

    backend->Job->State = DataProcessingJobState::Done;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiDataProtectionPopupView);
    Play("wait-view ui_dialog_window_popup_view\ntap Positive\nwait-view ui_main_menu_view");
    EXPECT_EQ(Model().Consent, ConsentStatus::Refused);
    EXPECT_EQ(Model().DataJobStatus, DataProtectionJobStatus::None);
}

TEST_F(Privacy, ADeletionIsNotAcceptedWhileACopyIsInTheWay) {
    backend->Job = DataProcessingJob{Assemble};
    Request("DeleteData");
    EXPECT_THAT(Game->Tree(), HasSubstr("The request failed"));
    EXPECT_EQ(Model().DataJobStatus, DataProtectionJobStatus::None);
    const auto download = Manager().RequestDownload();
    Game->WaitUntil("the request", [&] { return download.IsCompleted(); });
    EXPECT_TRUE(download.Result());
}

using Attribution = GameTest;

TEST_F(Attribution, LinksReachTheGameAndAreReportedOnlyWithConsent) {
    LaunchReturning("tarnox://open?a=1&a=2&flag&x=1=2&b=%20&_p=%7B%22a%22%3A%229%22%2C%22c%22%3A%223%22%7D");
    FinishStartUp();
    AppUserAttribution& attribution = *AppCore::Instance().UserAttribution;
    const std::pair<const char*, std::optional<std::string>> expected[] = {{"a", "1"}, {"b", "%20"}, {"c", "3"},
                                                                           {"_p", {}}, {"flag", {}}, {"x", {}}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(attribution.TryGetAttribution(key), value) << key;

    int calls = 0;
    attribution.RegisterToAttributionReceived([&] { ++calls; });
    AppManagers::DataProtection().SetConsent(ConsentStatus::Refused);
    Application::DeepLinkActivated.Raise("tarnox://open?a=5&_p=broken");
    Application::DeepLinkActivated.Raise("tarnox://plain");
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(attribution.TryGetAttribution("a"), "5");
    EXPECT_EQ(attribution.TryGetAttribution("_p"), "broken");
    EXPECT_EQ(attribution.TryGetAttribution("attribution"), "tarnox://plain");
    EXPECT_THAT(*Platform::TryReadFile(Platform::Journal("attribution").Path()),
                AllOf(HasSubstr("user_launch_attribution"), HasSubstr("login"), Not(HasSubstr("user_attribution"))));
}

} // namespace
} // namespace VORN::Tarnox
