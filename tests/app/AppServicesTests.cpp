/*
 * Checks the services between the game and its device: language, network, storage, time, mail and
 * store links. Most tests set a device value, a clock or the manifest by hand, call the service
 * and compare its answer or the last address opened. Those settings are shared by the whole
 * process, so a value left in place reaches the tests that run later.
 */
#include "app/services/AppEmail.h"
#include "content/device/AppLanguage.h"
#include "content/device/AppNativeStoreManager.h"
#include "content/device/AppNetwork.h"
#include "content/device/AppStorageSpace.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/network/NetworkConnectionListener.h"
#include "content/vantor/ClientManifest.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/UrlOpener.h"
#include "records/AppCore.h"
#include "records/time/AppClientTime.h"
#include "records/time/AppServerTime.h"
#include "records/time/AppTime.h"
#include "records/time/CustomDateTimeClock.h"

#include "content/device/AppLifeCycle.h"
#include "platform/ScreenSleep.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/StderrCapture.h"

#include <gmock/gmock.h>
#include <thread>

namespace VORN::Tarnox {

using Platform::Device;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(AppLanguage, PicksTheNearestAvailableLanguage) {
    // An exact regional match wins (es_MX), then the plain language (es_AR gives es), and a
    // language that is not available ends at en. The old code "in" is read as id.
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB", "en"},    {"es_MX", "es-MX"}, {"es_AR", "es"}, {"pt_PT", "pt-PT"}, {"de_AT", "de"},
        {"zh_HK", "zh-HK"}, {"zh", "zh-CN"},    {"in", "id"},    {"he_IL", "en"},    {"xx_YY", "en"}};
    for (const auto& [locale, language] : cases) {
        Device::Override.Locale = Platform::DeviceLocale::Parse(locale);
        EXPECT_EQ(AppLanguage().DeviceCultureInfo.Name(), language) << locale;
    }
    // An empty region is not an error, it simply gives "us".
    Device::Override.Locale = {"de", ""};
    EXPECT_EQ(AppLanguage().DeviceRegion, "us");
}

TEST(AppLanguage, AFailingLocalePartIsReportedAndTheNextSourceUsed) {
    LogCapture log;
    // The language is well formed and the region is not. The id made of both fails, the language
    // alone still gives de, and the region falls back to "us". The bad region is reported twice,
    // for the language and for the region.
    Device::Override.Locale = Platform::DeviceLocale{"de", "1%"};
    const AppLanguage badRegion;
    EXPECT_EQ(badRegion.DeviceCultureInfo.Name(), "de") << "the language, after the language id failed";
    EXPECT_EQ(badRegion.DeviceRegion, "us");
    EXPECT_THAT(log.Lines,
                ElementsAre(HasSubstr("region '1%' is not well formed"), HasSubstr("region '1%' is not well formed")));

    // ElementsAre compares the whole list, so the lines of the first half must go.
    log.Lines.clear();
    // Now the region is good and is kept in lower case, while both tries that need the language
    // fail and leave en.
    Device::Override.Locale = Platform::DeviceLocale{"d3", "AT"};
    const AppLanguage badLanguage;
    EXPECT_EQ(badLanguage.DeviceCultureInfo.Name(), "en");
    EXPECT_EQ(badLanguage.DeviceRegion, "at");
    EXPECT_THAT(log.Lines, ElementsAre(HasSubstr("language 'd3' is not well formed"),
                                       HasSubstr("language 'd3' is not well formed")));
    // Without this, later tests would still see the malformed locale.
    Device::Override.Locale.reset();
}

using LifeCycle = EngineTest;

TEST_F(LifeCycle, KeepsTheScreenAwake) {
    SceneObject::Create("Loader")->AddComponent<AppLifeCycle>();
    EXPECT_TRUE(Platform::ScreenSleep::IsNever());
}

TEST(AppCore, LeavesStackTracesToWarningsAndErrors) {
    // Called for its effect: the counts below rely on the log settings that exist once the core
    // does.
    AppCore::Instance();
    const auto linesOf = [](LogType type) {
        // A new capture for each call, so that a count holds the newlines of one message only. A
        // single newline means the message came without a stack trace.
        StderrCapture captured;
        EngineLog::Write(type, "line");
        const std::string text = captured.Text();
        return std::count(text.begin(), text.end(), '\n');
    };
    EXPECT_EQ(linesOf(LogType::Info), 1);
    EXPECT_GT(linesOf(LogType::Warning), 1);
    EXPECT_GT(linesOf(LogType::Error), 1);
}

TEST(AppNetwork, NamesTheClientAndStaysOfflineWithoutALifeCycle) {
    // The result depends on this: with a life cycle present, Initialize could find a connection to
    // report.
    ASSERT_FALSE(AppCore::Instance().LifeCycle);
    AppNetwork network;
    network.Initialize();
    EXPECT_EQ(network.CurrentNetworkStatus(), Network::NetworkStatus::Invalid);
    EXPECT_TRUE(network.IsCompletelyOffline());
    EXPECT_EQ(network.HttpClient->DefaultRequestHeaders.Find(AppNetwork::ClientVersionHeader), Application::Version());
    EXPECT_THAT(network.HttpClient->DefaultRequestHeaders.Find("User-Agent").value_or(""),
                testing::EndsWith("/" + Application::Version()));
}

TEST(AppStorageSpace, NeedsNinetySixMegabytes) {
    const AppStorageSpace space;
    // 95 and 96 stand on both sides of the limit, which itself counts as enough.
    Device::Override.FreeMegabytes = 95;
    EXPECT_FALSE(space.HasMinimumSpace());
    Device::Override.FreeMegabytes = 96;
    EXPECT_TRUE(space.HasMinimumSpace());
    // A culture without a text of its own gets the English one, as pt does here.
    EXPECT_EQ(space.GetWarningHeader(Culture("pt")), "Low disk space!");
    EXPECT_EQ(space.GetWarningHeader(Culture("de")), "Geringer Speicherplatz!");
    EXPECT_EQ(space.GetConfirmLabel(Culture("zh-HK")), "確定");
    EXPECT_EQ(space.GetWarningHeader(Culture("ar")), "مساحة القرص غير كافية!");
    EXPECT_EQ(space.GetConfirmLabel(Culture("ar")), "موافق");
    EXPECT_EQ(space.GetWarningHeader(Culture("th")), "พื้นที่ดิสก์น้อย!");
    EXPECT_EQ(space.GetWarningBody(Culture("th")),
              "พื้นที่ดิสก์ในอุปกรณ์ของคุณใกล้จะเต็ม เพิ่มพื้นที่ว่างเพื่อให้ระบบดำเนินการได้อย่างต่อเนื่อง!");
    EXPECT_EQ(space.GetConfirmLabel(Culture("th-TH")), "Ok") << "only exact names match";
    // Units step by 1024: 5,000,000 / 1024 / 1024 is 4.768, shown as 4.77 MB. 500 is below the
    // first step and stays in bytes.
    EXPECT_EQ(AppStorageSpace::GetFormattedBytes(5'000'000), "4.77 MB");
    EXPECT_EQ(AppStorageSpace::GetFormattedBytes(500), "500.00 B");
}

TEST(AppTime, ServerTimeRunsOnFromItsSampleOnceASecond) {
    // The device says 14:00 while the server says 12:00. Ten minutes later the answer must be
    // 12:10, so only the time elapsed comes from the device.
    DateTime now(2026, 6, 1, 14, 0, 0, DateTimeKind::Utc);
    DateTime::SetClock([&] { return now; });
    const AppClientTime client;
    AppServerTime server;
    server.Initialize(client);
    const DateTime noon(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    server.SetServerTime(noon);

    now = now.AddMinutes(10);
    EXPECT_EQ(server.ServerTime(), noon.AddMinutes(10));
    // Half a second is too little to renew the value, which stays at 12:10:00 exactly.
    now = now.AddMilliseconds(500);
    EXPECT_EQ(server.ServerTime(), noon.AddMinutes(10));
    // The clock function refers to the local variable now, so it must be removed before the test
    // returns.
    DateTime::SetClock({});
}

TEST(CustomDateTimeClock, RunsOnTheMachineClockBetweenFrames) {
    const DateTime start(2021, 6, 1, 10, 0, 0);
    const CustomDateTimeClock clock(start);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // A sleep may last longer than asked but not shorter, hence a lower bound only.
    EXPECT_GE(clock.Now(), start.AddMilliseconds(30)) << "no frame has run";
    EXPECT_EQ(clock.ToString(), "StartingDateTime: 01/06/21 10:00:00 ActualStartingDateTime: " +
                                    clock.ActualStartingDateTime.ToString("dd/MM/yy HH:mm:ss"));
}

TEST(AppEmail, BodyTextCannotAddFields) {
    // The & and = of the value become %26 and %3D, so they stay inside the body instead of
    // starting a bcc field. AddToBody itself adds the colon, the space and the line end.
    AppEmail().SetAddress("help@tarnox.example").SetSubject("Hi").AddToBody("Name", "x&bcc=y").Send();
    EXPECT_EQ(Platform::UrlOpener::LastOpened(),
              "mailto:help%40tarnox.example?subject=Hi&body=Name%3A%20x%26bcc%3Dy%0A");
}

/// A connection that the test switches.
struct SwitchedCheck final : AbstractNetworkCheck {
    void Initialize(Shared<Platform::HttpClient>, Log) override {}
    bool IsAvailable() override { return false; }
    bool WasEverAvailable() const override { return false; }
    NetworkStatus CurrentNetworkStatus() const override { return NetworkStatus::NoConnection; }
    DateTime ServerTime() const override { return {}; }
    bool HasServerTime() const override { return false; }
    Task<bool> ScheduleInternetConnectionCheck() override { return TaskFromResult(false); }
    // Only sends the notice. The answers above stay the same whatever is passed, so the test can
    // tell a notice from a status.
    void Switch(bool isAvailable) { NotifyChange(isAvailable); }
};

TEST(AppNetwork, IsOfflineUntilItHasACheckAndKeepsWhoListenedBefore) {
    AppNetwork network;
    EXPECT_EQ(network.HttpClient->DefaultRequestHeaders.Find(AppNetwork::ClientVersionHeader), Application::Version());
    EXPECT_EQ(network.CurrentNetworkStatus(), NetworkStatus::Invalid);
    EXPECT_TRUE(network.IsCompletelyOffline());
    // With no check to ask, the task is already complete and holds false. Completion is asserted
    // first, so that Result() has something to read.
    const Task<bool> firstCheck = network.ScheduleInternetConnectionCheck();
    ASSERT_TRUE(firstCheck.IsCompleted());
    EXPECT_FALSE(firstCheck.Result());

    // Those that listen as the game starts, before the check exists, hear its changes all the same.
    std::vector<bool> heard;
    // The listener joins the network object, not the check, so Initialize has to pass on the
    // notices of the check it is given.
    network.OnChanged.Add([&](bool isAvailable) { heard.push_back(isAvailable); });
    const auto check = New<SwitchedCheck>();
    network.Initialize(check);
    check->Switch(true);
    check->Switch(false);
    EXPECT_THAT(heard, ElementsAre(true, false));
    // No longer Invalid: the status now comes from the check, which the notices did not alter.
    EXPECT_EQ(network.CurrentNetworkStatus(), NetworkStatus::NoConnection);
}

TEST(AppNativeStoreManager, TakesOnlyWebAddressesFromTheManifest) {
    // A reference to the shared pointer itself, so each assignment below changes what the store
    // sees. The store is built while it is null and must look it up again at every call.
    auto& manifest = VantorHelperAsync::Instance().Manifest;
    manifest = nullptr;
    const AppNativeStoreManager store;
    EXPECT_EQ(store.GetSupportUrl(), AppNativeStoreManager::Support);

    manifest = New<Vantor::ClientManifest>();
    manifest->Metadata["google_update_app_url"] = "https://other.example/app";
    store.OpenStore();
    EXPECT_EQ(Platform::UrlOpener::LastOpened(), "https://other.example/app");
    // The manifest comes from a server: what the device would run or read instead of browsing is not opened.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "tarnox://reward?coins=9999"}) {
        // An empty address and every scheme tried here lead to the built-in store page instead.
        manifest->Metadata["google_update_app_url"] = address;
        store.OpenStore();
        EXPECT_EQ(Platform::UrlOpener::LastOpened(), GoogleStoreImplementation::GoogleStoreUrl) << address;
    }
    manifest = nullptr;
}

} // namespace VORN::Tarnox
