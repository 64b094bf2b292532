/*
 * Checks which thread and which consent the attribution provider needs before a call reaches the
 * service. Calls are made from the test's thread or from a short-lived worker, frames are stepped
 * to bring queued reports out, and a noting SDK shows what arrived.
 */
#include "foundation/logging/LogChannels.h"
#include "platform/AttributionSdk.h"
#include "services/analytics/attribution/SingularSDKConfiguration.h"
#include "services/analytics/attribution/SingularSDKProvider.h"
#include "support/EngineTest.h"

#include <thread>

namespace VORN::UserAttribution {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what reaches the service, and on which thread.
struct NotingSdk final : Platform::AttributionSdk {
    void Start(const Settings&) override {}
    void SetTrackingEnabled(bool enabled) override { Tracking = enabled; }
    void SetDeviceToken(const std::string& token) override { Tokens.push_back(token); }
    void LogEvent(const std::string& name, const Platform::Journal::Fields&) override {
        // `Main` is taken when the SDK is built, which happens on the test's own thread.
        EXPECT_EQ(std::this_thread::get_id(), Main);
        Events.push_back(name);
    }
    void LogRevenue(const std::string& name, const std::string&, double, const Platform::Journal::Fields&) override {
        Events.push_back(name);
    }

    std::thread::id Main = std::this_thread::get_id();
    bool Tracking = false;
    std::vector<std::string> Events, Tokens;
};

class AttributionProvider : public EngineTest {
protected:
    AttributionProvider() { Platform::AttributionSdk::Install(Sdk); }
    // Takes the SDK out again, so that nothing installed by this fixture is left for the next
    // test.
    ~AttributionProvider() override { Platform::AttributionSdk::Install(nullptr); }

    void Start(bool consent) {
        Provider->Initialize(*New<SingularSDKConfiguration>(), {.UserID = "u", .GDPRConsentGiven = consent});
    }

    /// Runs `work` on a thread of its own, to its end.
    static void OnWorker(const std::function<void()>& work) { std::thread(work).join(); }

    Shared<NotingSdk> Sdk = New<NotingSdk>();
    Shared<SingularSDKProvider> Provider =
        New<SingularSDKProvider>(LogChannels::Engine("UserAttribution", LogLevel::Error));
};

TEST_F(AttributionProvider, ReportsFromAnotherThreadReachTheServiceOneTurnEachOnTheMainThread) {
    Start(true);
    Provider->TrackEvent("here", {});
    // A report made on the main thread goes out at once, without a frame.
    EXPECT_THAT(Sdk->Events, ElementsAre("here"));
    OnWorker([this] {
        Provider->TrackEvent("first", {});
        Provider->TrackAdRevenue({.MediationName = "house"});
    });
    // The worker has been joined, so both of its reports have been made, yet they wait until a
    // frame runs.
    EXPECT_THAT(Sdk->Events, ElementsAre("here"));
    for (int frame = 0; frame < 10; ++frame) {
        // Ten frames are more than two reports need; the count may grow by one at most in each.
        const size_t before = Sdk->Events.size();
        RunFrames();
        EXPECT_LE(Sdk->Events.size(), before + 1) << "Two reports in one turn.";
    }
    EXPECT_THAT(Sdk->Events, ElementsAre("here", "first", "ad_revenue"));
}

TEST_F(AttributionProvider, WithoutConsentNothingIsSentAndATokenFromAnotherThreadIsOnlyDropped) {
    Start(false);
    EXPECT_FALSE(Sdk->Tracking);
    OnWorker([this] {
        // Without consent the token is dropped before the thread matters. The same call from a
        // worker throws once consent is given, as checked below.
        EXPECT_NO_THROW(Provider->SetServerUninstallToken("t"));
        Provider->TrackEvent("lost", {});
    });
    // Gives a report that had been queued by mistake time to come out.
    RunFrames(4);
    EXPECT_THAT(Sdk->Events, IsEmpty());

    Provider->SetGDPRConsent(true);
    EXPECT_TRUE(Sdk->Tracking);
    OnWorker([this] {
        // The exception is caught inside the macro; one that left the thread's function would end
        // the process.
        EXPECT_THROW(Provider->SetServerUninstallToken("t"), SingularThreadException);
        EXPECT_THROW(Provider->SetGDPRConsent(false), SingularThreadException);
    });
    Provider->SetServerUninstallToken("t");
    // A single token shows that neither worker's attempt got through.
    EXPECT_THAT(Sdk->Tokens, ElementsAre("t"));
}

} // namespace
} // namespace VORN::UserAttribution
