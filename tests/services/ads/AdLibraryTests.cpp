/*
 * Drives the ad manager through a scripted mediation SDK, so that a test decides when an ad opens,
 * closes, pays or fails. A test starts the manager, creates or requests an ad, raises the SDK's
 * events by hand, then steps frames so that timers and queued answers can run. The statuses of
 * answered requests gather in one list of the fixture and the endings of played ads in another,
 * both in order of arrival. The ring buffer, the request service and the impression event are
 * tested without that fixture.
 */
#include "core/Reflect.h"
#include "foundation/settings/Settings.h"
#include "platform/Input.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdManagerNotInitialized.h"
#include "services/ads/library/AdRequest.h"
#include "services/ads/library/AdStatus.h"
#include "services/ads/library/AdSystemConstants.h"
#include "services/ads/library/BaseService.h"
#include "services/ads/library/NativeBridgeHelper.h"
#include "services/ads/library/NativeBridgeService.h"
#include "services/ads/library/NativeServiceRequest.h"
#include "services/ads/library/NativeServiceResponse.h"
#include "services/analytics/events/AdImpressionDataEvent.h"
#include "support/EngineTest.h"

namespace VORN::Ads {

struct EchoBridge : NativeBridgeHelper {};
struct EchoResponse : NativeServiceResponse {
    int Value = 0;
};
VORN_REFLECT(EchoBridge, Component) {}
VORN_REFLECT(EchoResponse) {
    // The bridge test relies on this name: its JSON `{"Value": 7}` arrives in this field.
    FIELD(Value);
}

namespace {

using testing::ElementsAre;

/// Shows nothing; a test raises its events.
struct ScriptedSdk final : Platform::MediationSdk {
    // Keeps the settings so that a test can read the key and metadata the manager chose for the
    // user's age.
    void Init(const Settings& settings) override { Started = settings; }
    std::string AdvertisingId() override { return "real"; }
    bool IsRewardedVideoAvailable() const override { return HasAds; }
    void LoadManualRewardedVideo() override {}
    // The opening is raised before the call returns, so an ad counts as playing as soon as `Play`
    // is done. Its close, reward or failure has to come from the test.
    void ShowRewardedVideo(const std::string&) override { OnRewardedVideoOpened.Raise(); }
    bool IsInterstitialReady() const override { return HasAds; }
    void LoadInterstitial() override { ++Loads; }
    void ShowInterstitial(const std::string&) override {}

    Settings Started;
    bool HasAds = true;
    int Loads = 0;
};

class AdLibrary : public EngineTest, public Trackable, public IRewardedAdListener {
protected:
    // Members are built before this body runs, so `Sdk` exists here. Installing it now puts it in
    // place before a test can call `Start`.
    AdLibrary() { Platform::MediationSdk::Install(Sdk); }

    // The defaults describe an adult who has consented. A test may call this again to start over
    // with another age or consent.
    void Start(int age = 30, bool consent = true) {
        Manager.Initialize({}, {.UserId = "u", .Age = age, .ExplicitConsent = consent}, false);
    }
    Delegate<AdResponse> Note() {
        return [this](const AdResponse& response) { Answers.push_back(response.Status); };
    }
    void OnRewardedAdClosed(RewardedAdStatus status, const std::optional<Placement>&) override {
        Endings.push_back(status);
    }
    // An ad created with the fixture as its listener must therefore play, or its test fails.
    void OnRewardedAdWatchFailure() override { ADD_FAILURE() << "The ad did not play."; }

    Shared<ScriptedSdk> Sdk = New<ScriptedSdk>();
    AdManager& Manager = AdManager::Instance();
    std::vector<ResponseStatus> Answers;
    std::vector<AdStatus> Endings;
};

TEST(ConcurrentRingBuffer, KeepsOrderBetweenThreads) {
    ConcurrentRingBuffer<int> buffer(5);
    // A size of 5 is rounded up to 8, the next power of two.
    EXPECT_EQ(buffer.Capacity(), 8);
    // A thousand values pass through eight places, so the test holds only if a full buffer makes
    // the producer wait and an empty one makes the reader wait. The thread is declared after the
    // buffer and so is joined before the buffer is destroyed.
    const std::jthread producer([&] {
        for (int i = 0; i < 1000; ++i)
            buffer.Enqueue(i);
    });
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(buffer.Dequeue(), i);
    EXPECT_FALSE(buffer.TryDequeue());
}

TEST_F(AdLibrary, BeforeItStartsEverythingIsCappedAndNoSubscriptionLasts) {
    int early = 0;
    Manager.OnAnyAdClosed.Add(this, [&] { ++early; });
    // An age of 201 is refused and the manager stays uninitialized: placements count as capped and
    // a change of consent throws.
    Start(201);
    EXPECT_TRUE(Manager.IsRewardedAdCapped("freeCoins"));
    EXPECT_THROW(Manager.SetUserConsent(true), AdManagerNotInitialized);
    // The accepted start drops the handler added above, which is why `early` stays 0 while `late`
    // reaches 1.
    Start();
    EXPECT_FALSE(Manager.IsRewardedAdCapped("freeCoins"));

    int late = 0;
    Manager.OnAnyAdClosed.Add(this, [&] { ++late; });
    Manager.Play(Manager.CreateRewardedAd("freeCoins", this));
    Sdk->OnRewardedVideoClosed.Raise();
    // Three seconds outlast the two that the manager waits for a late reward after a close.
    RunSeconds(3);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(early, 0) << "subscribed before the start";
    // The handler refers to a local of this test, so it is removed before that local goes.
    Manager.OnAnyAdClosed.RemoveAll(this);
}

TEST_F(AdLibrary, AChildGetsTheChildKeyAndNoIdentifier) {
    Start(15);
    EXPECT_EQ(Sdk->Started.AppKey, "placeholder-child");
    EXPECT_THAT(Sdk->Started.MetaData, testing::Contains(testing::Pair("IS_DeviceID_OptOut", "True")));

    // The real identifier needs both consent and an age of at least 16: 15 with consent and 40
    // without it get the default one, while 16 with consent gets "real".
    for (const auto& [age, consent, expected] : {std::tuple{15, true, AdSystemConstants::DefaultAdvertisingId},
                                                 {40, false, AdSystemConstants::DefaultAdvertisingId},
                                                 {16, true, "real"}}) {
        Start(age, consent);
        std::string id;
        Manager.RequestAdvertisingIdentifierAsync([&](const std::string& given, bool, const auto&) { id = given; });
        // The answer comes through a callback, so frames must run before `id` is compared.
        RunFrames(2);
        EXPECT_EQ(id, expected);
    }
}

TEST_F(AdLibrary, RetriesThenTimesOutOnceAndNeverAnswersTheCancelled) {
    Start();
    // With no ad ready, both requests keep loading until they are cancelled or time out.
    Sdk->HasAds = false;
    const CancellationSource cancelled;
    Manager.RequestInterstitial("a", RequestType::Multiple, cancelled, Note());
    Manager.RequestInterstitial("b", RequestType::Multiple, {}, Note());
    // One second lets the first request make its load before it is cancelled.
    RunSeconds(1);
    cancelled.Cancel();
    // Steps of a tenth of a second cover the 300 seconds in 3000 frames rather than 18000.
    RunSeconds(300, 0.1f);
    EXPECT_THAT(Answers, ElementsAre(ResponseStatus::Timeout));
    // One load belongs to the cancelled request and eleven to the one that ran until its timeout.
    EXPECT_EQ(Sdk->Loads, 1 + 11);
}

TEST_F(AdLibrary, ARewardCountsUntilTwoSecondsAfterTheClose) {
    Start();
    // A reward one second after the close falls within the two-second wait and gives Success.
    // After three seconds the ad has already ended as a Failure, and the late reward adds no
    // second ending.
    for (const float lateness : {1.0f, 3.0f}) {
        Manager.Play(Manager.CreateRewardedAd("freeCoins", this));
        EXPECT_TRUE(Manager.IsAdPlaying);
        Sdk->OnRewardedVideoClosed.Raise();
        RunSeconds(lateness);
        Sdk->OnRewardedVideoRewarded.Raise("freeCoins", "reward", 1);
        // For the one-second case this brings the time since the close to three seconds, past the
        // end of the wait.
        RunSeconds(2);
        EXPECT_FALSE(Manager.IsAdPlaying);
    }
    EXPECT_THAT(Endings, ElementsAre(AdStatus::Success, AdStatus::Failure));
}

TEST_F(AdLibrary, NeitherAFailureWithoutErrorNorARefusalLeavesAnAdPlaying) {
    Start();
    const auto interstitial = Manager.CreateInterstitial("a", nullptr);
    ASSERT_TRUE(Manager.PlayLoadedInterstitial("a"));
    // The SDK may report a failure without an error; the playing state must be cleared all the
    // same.
    Sdk->OnInterstitialFailed.Raise(std::nullopt);
    EXPECT_FALSE(Manager.IsAdPlaying);
    // This ad has already had its turn, so it is refused, and the refusal must not mark an ad as
    // playing.
    EXPECT_FALSE(Manager.Play(interstitial));
    EXPECT_FALSE(Manager.IsAdPlaying);
}

TEST_F(AdLibrary, ANewerAdTakesItsPlacementsPlaceAndLeavesTheListWhenPlayed) {
    Start();
    const auto older = Manager.CreateRewardedAd("dailyVideo", this);
    // Both ads share a placement, so this one replaces the older. The test holds on to both and
    // can still read the status of the dropped one.
    const auto newer = Manager.CreateRewardedAd("dailyVideo", this);
    EXPECT_TRUE(Manager.HasRewardedVideoReady("dailyVideo"));
    EXPECT_TRUE(Manager.PlayLoadedRewardedVideo("dailyVideo"));
    EXPECT_EQ(newer->Status(), AdStatus::Playing);
    EXPECT_EQ(older->Status(), AdStatus::Ready) << "the older one was dropped unplayed";
    // Playing took the newer ad off the list and the older one does not come back, so nothing is
    // left for the placement.
    EXPECT_FALSE(Manager.HasRewardedVideoReady("dailyVideo"));
    EXPECT_FALSE(Manager.PlayLoadedRewardedVideo("dailyVideo"));
    EXPECT_FALSE(Manager.PlayLoadedInterstitial("dailyVideo"));
    Sdk->OnRewardedVideoClosed.Raise();
    RunSeconds(3);
    EXPECT_FALSE(Manager.IsAdPlaying);
}

TEST_F(AdLibrary, ASimulatedAdPaysOnlyWhenWatchedToItsEnd) {
    Settings::Fetch<AdSettings>()->UseSimulatedProvider = true;
    Start();
    // The simulated request takes between two and four seconds: no answer after the first wait,
    // one after the second.
    Manager.RequestRewardedAd("freeCoins", RequestType::Single, {}, Note());
    RunSeconds(2);
    EXPECT_TRUE(Answers.empty());
    RunSeconds(2);
    EXPECT_THAT(Answers, ElementsAre(ResponseStatus::Success));

    // Two seconds are too short for a reward and six are enough, so the endings are Failure, then
    // Success.
    for (const float watched : {2.0f, 6.0f}) {
        Manager.Play(Manager.CreateRewardedAd("freeCoins", this));
        RunSeconds(watched);
        // Left control closes the simulated ad. `BeginFrame` makes the queued key current for one
        // frame, and the next `BeginFrame` moves the input on before the frames in which the
        // ending is reported.
        Input::QueueLeftControl();
        Input::BeginFrame();
        RunFrames();
        Input::BeginFrame();
        RunFrames(3);
    }
    EXPECT_THAT(Endings, ElementsAre(AdStatus::Failure, AdStatus::Success));
}

TEST_F(AdLibrary, ABridgeDeliversOnlyAnswersThatParse) {
    struct Request final : NativeServiceRequest<EchoResponse> {
        using NativeServiceRequest::NativeServiceRequest;
        // Answers on the spot by handing its own text to the bridge, so `Bridge` and `Json` must
        // be set before the request is queued.
        void Execute(const std::string&) override { Bridge->OnActionComplete(Json); }
        Ref<EchoBridge> Bridge;
        std::string Json;
    };
    const auto service = New<NativeBridgeService<EchoBridge, EchoResponse>>("Echo");
    std::vector<int> values;
    for (const char* json : {"{oops", R"({"Value": 7})"}) {
        const auto request =
            New<Request>([&](const EchoResponse& response) { values.push_back(response.Value); }, CancellationSource());
        request->Bridge = &service->Bridge();
        request->Json = json;
        service->EnqueueRequest(request);
    }
    // Ten rounds are enough for both requests. The unreadable first answer calls nobody back and
    // does not hold up the second, so 7 is the only value.
    for (int frame = 0; frame < 10; ++frame) {
        service->Update();
        RunFrames();
    }
    EXPECT_THAT(values, ElementsAre(7));
}

TEST(AdRequestService, AFullAnswerBufferNamesTheService) {
    struct FloodedService final : BaseService<AdRequest, AdResponse> {
        void OnStartRequest(AdRequest&) override {}
        bool IsRequestCompleted(AdRequest&) override { return true; }
    };
    const auto service = New<FloodedService>();
    // The service has room for two answers, so the third one must throw.
    service->EnqueueResponse({});
    service->EnqueueResponse({});
    try {
        service->EnqueueResponse({});
        ADD_FAILURE() << "A third answer fitted.";
    } catch (const ConcurrentRingBufferException& error) {
        // The message starts with the bare type name, although the type is local to this test.
        EXPECT_THAT(error.what(), testing::StartsWith("FloodedService queue is at capacity"));
    }
}

TEST(AdImpressionEvent, EndsWithTheDisplayTimeThePlacementAndNoScreen) {
    ImpressionData impression;
    impression.AdNetwork = "house";
    impression.Placement = "freeCoins";
    impression.AdDisplayTimeMS = 1234;
    std::vector<std::string> tail;
    // Each value is a variant, so it is visited and formatted to give lines such as
    // "display_time_ms=1234".
    for (const auto& [key, value] : Tarnox::AdImpressionDataEvent().Configure(impression).GetParameters())
        tail.push_back(key + "=" + std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    // Stops the test here if there are fewer than six parameters, since `end() - 6` would then
    // point before the start.
    ASSERT_GE(tail.size(), 6u);
    tail.erase(tail.begin(), tail.end() - 6);
    EXPECT_THAT(tail, ElementsAre("conversion_value=0", "lifetime_revenue=0", "display_time_ms=1234",
                                  "placement=freeCoins", "screen=-1", testing::StartsWith("event_id=")));
}

} // namespace
} // namespace VORN::Ads
