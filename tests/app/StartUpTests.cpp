/*
 * Starts the whole game and drives it with scripted play, then judges start-up by the profile, the
 * analytics events, the log and the views on screen. Tests on StartUp launch the game themselves,
 * because handlers on bootstrap items, log hooks and device overrides have to be in place first.
 * Launch leads to the age gate, LaunchReturning to a start that skips it, and FinishStartUp then
 * runs the rest. Tests on Started begin in the main menu instead.
 */
#include "content/device/AppNativeStoreManager.h"
#include "content/device/GoogleStoreImplementation.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/vantor/ClientManifest.h"
#include "core/EngineLog.h"
#include "core/Text.h"
#include "engine/ui/input/EventSystem.h"
#include "foundation/pooling/PoolManager.h"
#include "game_support/GameTest.h"
#include "meta/menus/settings/CustomerSupportUserInfo.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Journal.h"
#include "platform/UrlOpener.h"
#include "records/AppCore.h"
#include "records/analytics/DataConsentModel.h"
#include "records/app/RateAppModel.h"
#include "records/profile/UserStatsModel.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

using namespace testing;
using Platform::UrlOpener;

class StartUp : public GameTest {
protected:
    // Call this before launching. The stage is written when bootstrap_check_update starts, into
    // the manifest that is loaded by then, so the item already works with the changed stage.
    void SetLifecycle(Vantor::ManifestLifecycle stage) {
        BootstrapItemAsync::OnStartRefresh.Add(this, [stage](const std::string& name) {
            if (name == "bootstrap_check_update")
                VantorHelperAsync::Instance().Manifest->Lifecycle = stage;
        });
    }
};

TEST_F(StartUp, AnAdultAnswersThreeQuestionsAndStartUpIsReported) {
    Launch();
    // The handler is added without an owner, so the list it fills must not end with the test body.
    static std::vector<std::string> events;
    AppManagers::Analytics().OnEvent.Add([](const AnalyticsDataEvent& event) { events.push_back(event.Name); });
    // Confirming before the slider has moved, and then pressing back, must both leave the player
    // at the gate: no age is stored and the loading text is still in the tree.
    Play("wait-view ui_age_gate_view\ntap ConfirmAge\nback\nframes 30");
    EXPECT_FALSE(Profile().DataConsent->HasAgeData());
    EXPECT_THAT(Game->Tree(), AllOf(HasSubstr("Loading..."), HasSubstr(AppCore::Version() + "-")));

    // The label reads 65+, while the age stored later is the plain number 65.
    Play("drag AgeSlider 250 0\nframes 30");
    EXPECT_THAT(Game->Tree(), HasSubstr("\"65+\""));
    Play("tap ConfirmAge\nwait-view ui_data_handling_view\ntap ConfirmNotice\nwait-view ui_data_consent_view\ntap "
         "Refuse");
    FinishStartUp();
    EXPECT_FALSE(Application::IsStarting) << "the loading screen has given way";

    EXPECT_EQ(Profile().DataConsent->Age, 65);
    EXPECT_EQ(Profile().DataConsent->Consent, ConsentStatus::Refused);
    EXPECT_FALSE(UIManager::Navigation().IsInHistory(ViewConfigIds::UiAgeConsentBackgroundView));
    EXPECT_THAT(events, IsSupersetOf({"age_gate", "data_handling", "device_info", "bootstrap_completed"}));
    // The refusal is kept in the profile, but no data_consent event reports it.
    EXPECT_THAT(events, Not(testing::Contains("data_consent")));
}

TEST_F(StartUp, AChildIsAskedOnlyForTheAgeAndIsNotTracked) {
    Launch();
    // A drag of -112 picks the age 12. Consent then stays at Default, which is distinct from the
    // Refused that an adult's answer leaves.
    Play("wait-view ui_age_gate_view\ndrag AgeSlider -112 0\ntap ConfirmAge");
    FinishStartUp();
    EXPECT_EQ(Profile().DataConsent->Age, 12);
    EXPECT_EQ(Profile().DataConsent->Consent, ConsentStatus::Default);
    EXPECT_EQ(AppManagers::Analytics().GetIdentifiers().IDFA, "00000000-0000-0000-0000-000000000000");
    // A journal on disk would mean that attribution had run; the returning player's start below
    // does leave one.
    EXPECT_FALSE(std::filesystem::exists(Platform::Journal("attribution").Path()));
}

TEST_F(StartUp, AFirstStartSaysInOneInfoLineThatItHasNoIdentityYet) {
    std::vector<std::pair<LogType, std::string>> lines;
    const EngineLog::Hook hook([&](LogType type, std::string_view line) {
        if (line.find("LoadLocalIdentityToken") != line.npos)
            lines.emplace_back(type, line);
    });
    Launch();
    Play("wait-view ui_age_gate_view\ndrag AgeSlider -112 0\ntap ConfirmAge");
    FinishStartUp();
    // An ASSERT, because lines[0] is read next and must exist. The message guards back() against
    // an empty list for the same reason.
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines.back().second);
    EXPECT_EQ(lines[0].first, LogType::Info);
    EXPECT_THAT(lines[0].second, HasSubstr("LoadLocalIdentityToken IdentityNotAvailableException"));
}

TEST_F(StartUp, AReturningPlayerOfADeprecatedVersionIsAskedNothing) {
    SetLifecycle(Vantor::ManifestLifecycle::deprecated);
    LaunchReturning();
    FinishStartUp();
    EXPECT_THAT(Steps, Not(testing::Contains("bootstrap_age_gate")));
    EXPECT_TRUE(std::filesystem::exists(Platform::Journal("attribution").Path()));
}

TEST_F(StartUp, AWithdrawnVersionOnlyLeadsToTheStore) {
    SetLifecycle(Vantor::ManifestLifecycle::retired);
    LaunchReturning();
    // FinishStartUp is not called here: a retired version stays at the popup, even after the
    // button, the back key and 300 frames.
    Play("wait-view ui_update_app_popup_view\ntap UpdateButton\nback\nframes 300");
    EXPECT_EQ(UrlOpener::LastOpened(), GoogleStoreImplementation::GoogleStoreUrl);
    EXPECT_EQ(UIManager::Navigation().CurrentViewId(), ViewConfigIds::UiUpdateAppPopupView);
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("\"Close\"")));
    // The item has started, since its start is what set the stage, yet it is missing from Steps:
    // start-up is held there.
    EXPECT_THAT(Steps, Not(testing::Contains("bootstrap_check_update")));
}

TEST_F(StartUp, TheLoadingViewShowsATipOfTheTableThatLoadsAfterIt) {
    // Gives the text of the first visible object of that name that has one, or an empty string
    // while there is none, which is what the wait below polls for.
    const auto shown = [](const char* name) {
        for (const VisibleObject& object : EventSystem::VisibleObjects()) {
            if (object.Name == name && !object.Text.empty())
                return object.Text;
        }
        return std::string();
    };
    Launch();
    Game->WaitUntil("a tip", [&] { return !shown("TipText").empty(); });
    EXPECT_THAT(shown("TipText"), Not(HasSubstr("Run the rails as far as possible")));
    // The expression has to match the whole text, so the name must stand between the two dashes
    // with at least one character of its own.
    EXPECT_THAT(shown("TipName"), MatchesRegex("- .+ -"));
}

TEST_F(StartUp, AManifestWithoutTheBackendStartsWithoutAnAccount) {
    // The entry goes when bootstrap_authentication starts, so that item already meets a manifest
    // without MetaService.
    BootstrapItemAsync::OnStartRefresh.Add(this, [](const std::string& name) {
        if (name == "bootstrap_authentication")
            VantorHelperAsync::Instance().Manifest->Services.erase(VantorHelperAsync::MetaService);
    });
    // Atomic, so that lines logged from several threads are counted without a race. The comparison
    // adds 1 or 0 for a line, however often the text occurs in it.
    std::atomic<int> accountRequests = 0;
    const EngineLog::Hook hook(
        [&](LogType, std::string_view line) { accountRequests += line.find("auth/") != line.npos; });
    LaunchReturning();
    FinishStartUp();
    EXPECT_EQ(accountRequests, 0);
}

TEST_F(StartUp, ANearlyFullDiskIsAnnouncedInTheDeviceLanguage) {
    // The German title can match only if the overridden locale is used, and 95 free megabytes are
    // few enough to raise the alert. The count of 1 also rules out a repeated one.
    Platform::Device::Override = {.Locale = Platform::DeviceLocale{"de", "DE"}, .FreeMegabytes = 95};
    std::atomic<int> alerts = 0;
    const EngineLog::Hook hook(
        [&](LogType, std::string_view line) { alerts += line.find("Geringer Speicherplatz!") != line.npos; });
    LaunchReturning();
    FinishStartUp();
    EXPECT_EQ(alerts, 1);
}

TEST_F(StartUp, TheCommonShadersAreLoadedWhileItStarts) {
    std::vector<std::string> lines;
    // Without its first letter the search finds the word with a capital or a small S. ElementsAre
    // then lets no other message about variants pass.
    const EngineLog::Hook hook([&](LogType, std::string_view line) {
        if (line.find("hader variant") != line.npos)
            lines.emplace_back(line);
    });
    LaunchReturning();
    FinishStartUp();
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Shader variants loaded")));
}

TEST_F(StartUp, PoolsWaitForTheProfileAndThenFillAtThePaceOfPlay) {
    std::vector<std::string> budgets;
    const auto budget = [] {
        return PoolManager::BalancingEnabled() ? std::to_string(PoolManager::BalancingBudgetMS) + " ms" : "off";
    };
    // Recorded as an item ends, so the text shows the state it leaves behind: off after
    // bootstrap_startup, 50 ms after bootstrap_synchronization, and 10 ms once the main menu is
    // up.
    BootstrapItemAsync::OnEndRefresh.Add(this, [&](const std::string& name) {
        if (name == "bootstrap_startup" || name == "bootstrap_synchronization")
            budgets.push_back(name + ": " + budget());
    });
    LaunchReturning();
    FinishStartUp();
    Play("wait-view ui_main_menu_view");
    budgets.push_back("home: " + budget());
    EXPECT_THAT(budgets, ElementsAre("bootstrap_startup: off", "bootstrap_synchronization: 50 ms", "home: 10 ms"));
}

class Started : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
    }
};

TEST_F(Started, TheRatingPromptIsPostponedDeclinedOrFollowed) {
    const RateAppModel& rating = *Profile().RateApp;
    // With 12 runs played, Later moves the next question to run 22, ten runs on.
    Profile().Stats->TotalRuns = 12;
    const std::string open = "frames 30\nopen ui_rate_tarnox_ploders_popup_view\nframes 30\n";
    Play(open + "tap Later");
    EXPECT_EQ(rating.AskAfterRunNumber, 22);
    EXPECT_FALSE(rating.NeverAskForRating);
    // The same Later button closes the popup, but with DontAskAgain tapped first the flag is now
    // set.
    Play(open + "tap DontAskAgain\nframes 30\ntap Later");
    EXPECT_TRUE(rating.NeverAskForRating);
    // The script can still open the popup although NeverAskForRating is true by now.
    Play(open + "tap Rate");
    EXPECT_TRUE(rating.HasRated);
    EXPECT_EQ(UrlOpener::LastOpened(), GoogleStoreImplementation::GoogleReviewUrl);
}

TEST_F(Started, TheBackKeyAsksBeforeItQuits) {
    // Since ask begins by waiting for the main menu, each repetition also proves that the previous
    // answer closed the dialog. Back, Positive and Close all keep the game running; Negative
    // quits.
    const std::string ask = "wait-view ui_main_menu_view\nback\nwait-view ui_dialog_window_popup_view\n";
    Play(ask + "back\n" + ask + "tap Positive\n" + ask + "tap Close\n" + ask);
    EXPECT_FALSE(Application::IsQuitRequested());
    Play("tap Negative");
    EXPECT_TRUE(Application::IsQuitRequested());
}

} // namespace
} // namespace VORN::Tarnox
