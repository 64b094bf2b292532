/*
 * Follows crash reports and remote settings through start-up: reports made early wait in a queue
 * and reach the installed reporter once the services are ready. The fixture swaps in a reporter
 * that records what it receives, and StartServices spawns the helper and waits for its flag. The
 * tests vary the service status, the network and the data folder. Those settings belong to the
 * whole program, so they are reset in the fixture or at the end of a test.
 */
#include "core/DateTime.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/FirebaseInitHelper.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"
#include "platform/Journal.h"
#include "platform/RemoteConfig.h"
#include "support/EngineTest.h"
#include "json/JsonApi.h"

namespace VORN {
namespace {

using Platform::DependencyStatus;
using Reports = FirebaseCrashlyticsWrapper;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Puts keys, properties, breadcrumbs and errors into one list, so that a test can check the order
// across the different kinds.
struct RecordingReporter : Platform::CrashReporter {
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return Status; }
    void SetCustomKey(const std::string& key, const std::string& value) override { Seen.push_back(key + "=" + value); }
    void SetUserProperty(const std::string& name, const std::string&) override { Seen.push_back("property " + name); }
    void AddBreadcrumb(const std::string& line) override { Seen.push_back(line); }
    void RecordNonFatal(const std::exception_ptr& error) override { Seen.push_back(ExceptionMessage(error)); }

    DependencyStatus Status = DependencyStatus::Available;
    std::vector<std::string> Seen;
};

class Reporting : public EngineTest {
protected:
    Reporting() {
        // The flag is static and may still be set by an earlier test, in which case StartServices
        // would return without waiting.
        FirebaseInitHelper::Initialized = false;
        Platform::CrashReporter::Install(reporter);
    }

    static void StartServices() {
        Spawn("FirebaseInitHelper:");
        ASSERT_TRUE(RunUntil([] { return FirebaseInitHelper::Initialized.load(); }));
    }

    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
};

TEST_F(Reporting, ANumberOutOfRangeInJsonIsANonFatal) {
    StartServices();
    // 3000000000 does not fit in an Int32. The element becomes 0 and the error is reported, but
    // nothing is thrown.
    EXPECT_THAT(*JsonApi::Deserialize<std::vector<int>>("[3000000000]"), ElementsAre(0));
    EXPECT_THAT(reporter->Seen,
                testing::Contains(HasSubstr("Input JSON is invalid: failed to parse field of type Int32")));
}

TEST_F(Reporting, EarlyReportsArriveInOrderEvenAtOneInstant) {
    // With the clock standing still, all queued reports carry the same time, so sorting by time
    // alone could not keep their order.
    DateTime::SetClock([] { return DateTime(2024, 1, 1); });
    for (int i = 0; i < 50; ++i)
        Reports::SetLanguage(std::to_string(i));
    Reports::SetRegion("");
    Reports::LogTarnoxException("M", std::make_exception_ptr(Exception("N")));
    EXPECT_TRUE(reporter->Seen.empty());

    StartServices();
    EngineLog::Info("later");
    DateTime::SetClock({});
    // Each language gives a key and a property, which makes 100. The exception and the later log
    // line make 102, and the empty region adds nothing.
    ASSERT_EQ(reporter->Seen.size(), 102u);
    EXPECT_THAT(std::vector(reporter->Seen.end() - 4, reporter->Seen.end()),
                ElementsAre("language=49", "property language", "M\n Inner exception:N", "later"));
}

TEST_F(Reporting, WithoutTheServiceStartUpEndsAndTheQueueDropsOldBreadcrumbs) {
    // Start-up must finish even if the service is unavailable; the experiment then keeps its
    // default pair.
    reporter->Status = DependencyStatus::UnavailableUpdateRequired;
    Reports::SetPlatform("google");
    StartServices();
    EXPECT_FALSE(FirebaseInitHelper::IsFirebaseAvailable());
    EXPECT_THAT(FirebaseInitHelper::GetExperimentFromRemoteConfig(), Pair("default", "default"));
    for (size_t i = 0; i < 2 * Reports::MaxQueued; ++i)
        Reports::Log("line");

    // Stands in for a service that becomes available later, and AfterInit then sends what is still
    // queued.
    FirebaseInitHelper::FirebaseStatus = DependencyStatus::Available;
    Reports::AfterInit();
    // The older half of the breadcrumbs was dropped, but the platform key, queued before them, is
    // kept and still comes first.
    ASSERT_EQ(reporter->Seen.size(), Reports::MaxQueued + 1);
    EXPECT_EQ(reporter->Seen.front(), "platform=google");
}

TEST_F(Reporting, TheDesktopServicesUseFilesInTheDataFolder) {
    // Without an installed reporter, the desktop one takes over and writes to a journal file.
    Platform::CrashReporter::Install(nullptr);
    // Must be written before the services start, as the settings are fetched during start-up. It
    // names just the experiment, so the second value stays at its default.
    Platform::WriteFile(Platform::Folders::Persistent() / "remote_config.txt", "experiment=prices\n");
    StartServices();
    EXPECT_THAT(FirebaseInitHelper::GetExperimentFromRemoteConfig(), Pair("prices", "default"));

    Reports::LogTarnoxException("out of luck");
    EXPECT_THAT(Platform::ReadFile(Platform::Journal("crash_reports").Path()), HasSubstr(R"("message":"out of luck")"));
}

TEST_F(Reporting, AFailedFetchStillEndsStartUp) {
    const Platform::TemporaryFolder fresh;
    Platform::Folders::SetPersistent(fresh.Path());
    Platform::HttpNetwork::SetOffline(true);
    StartServices();
    EXPECT_THAT(reporter->Seen, ElementsAre("Firebase RemoteConfig FetchAsync failed. Status: Failure"));
    // Both settings outlive the test, and the folder has to be reset before fresh goes out of
    // scope.
    Platform::HttpNetwork::SetOffline(false);
    Platform::Folders::SetPersistent({});
}

} // namespace
} // namespace VORN
