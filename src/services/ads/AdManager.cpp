/*
 * Runs the ad library behind one shared manager: it picks a provider, prepares it and passes
 * requests, ads and signals between it and the game. Initialize must succeed first, and a set
 * _provider is the sign that it has. Requests go through AdRequestManager's queues, while created
 * ads wait in a map by placement until they are played. Provider signals are raised again as the
 * manager's own events, and capping asks the client's rules before the provider's.
 */
#include "services/ads/AdManager.h"

#include "engine/scene/FrameLoop.h"
#include "services/ads/AdManagerNotInitialized.h"
#include "services/ads/library/AdManagerProvider.h"
#include "services/ads/library/AdSystemConstants.h"
#include "services/ads/library/AdUserData.h"
#include "services/ads/library/BaseAdManagerProvider.h"
#include "services/ads/library/IAdapterOnPostInit.h"
#include "services/ads/library/IAdapterOnPreInit.h"
#include "services/ads/library/ImpressionData.h"

namespace VORN::Ads {

namespace {

using AdUnit = ClientCappingConditionalList::AdUnit;

// Hook is deduced from the member function passed in, so the same loop serves both stages:
// OnPreInit looks up the IAdapterOnPreInit classes and OnPostInit the IAdapterOnPostInit ones.
// Each object is made just for its call and is not stored here.
template <class Hook>
void RunHooks(void (Hook::*call)(const AdUserData&), const char* message, const Log& logger, const AdUserData& user) {
    for (const Utils::Candidate<Hook>& hook : Utils::Candidates<Hook>()) {
        logger.InfoFormat(message, hook.FullName);
        (*hook.Create(logger).*call)(user);
    }
}

// Removes the entry only if it still holds this very ad. If a new ad was created for the same
// placement in the meantime, for instance by a listener during play, that one stays ready.
template <class Ad>
void Forget(OrderedMap<std::string, Shared<Ad>>& ready, const Shared<Ad>& ad) {
    if (ready.ValueOr(ad->PlacementName) == ad)
        ready.erase(ad->PlacementName);
}

AdManager* instance = nullptr; // Not destroyed at exit: the ad library may still call back then.

} // namespace

AdManager& AdManager::Instance() {
    if (!instance) {
        instance = new AdManager;
        // A game that ends takes it along, so that the next one in this process starts from a new one.
        FrameLoop::DestroyAtShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

void AdManager::Initialize(Log logger, AdUserData user, bool disableAutoAdLoading) {
    _userData = std::move(user);
    _logger = std::move(logger);
    if (IsInitialized())
        return _logger.Warning("Cannot initialize the ad system twice");
    if (!_userData.Validate(_logger))
        return _logger.Error("Invalid user data given. Check logs for more info.");

    // From here to the last line everything that can fail comes before _provider is set. An early
    // return therefore leaves the manager uninitialised, and Initialize may be called again.
    AdRequestManager::Instance().Init(_logger);
    _logger.Info("Initializing Ad Manager");
    const Shared<BaseAdManagerProvider> provider = Utils::FindValidInstance<BaseAdManagerProvider>(_logger);
    if (!provider)
        return _logger.Error("No provider found. Abort!");
    _configuration = AdConfiguration::ActiveConfiguration();
    if (!_configuration)
        return _logger.Error("Unable to get active configuration");

    // The hooks enclose the provider's own initialisation. IsInitialized is still false in both
    // rounds, so a hook that calls a method needing the provider gets AdManagerNotInitialized.
    RunHooks(&IAdapterOnPreInit::OnPreInit, "Calling OnPreInit for class: {0}", _logger, _userData);
    provider->Initialize(*_configuration, _userData, disableAutoAdLoading);
    RunHooks(&IAdapterOnPostInit::OnPostInit, "Calling OnPostInit for class: {0}", _logger, _userData);
    // Listening starts with the provider: what was subscribed before has no provider to hear and is dropped.
    OnAnyAdOpened.Clear();
    OnAnyAdClosed.Clear();
    OnAdImpressionSuccess.Clear();
    OnRewardedAdLoaded.Clear();
    ListenTo(*provider);
    // Set last, which is what turns IsInitialized true.
    _provider = provider;
}

// Rewarded ads and interstitials have separate signals in the provider; both kinds feed the same
// two delegates and so the same IsAdPlaying flag.
void AdManager::ListenTo(BaseAdManagerProvider& provider) {
    const Delegate<> opened(this, [this] {
        // Changed before the event is raised, so that subscribers already see the new state.
        IsAdPlaying = true;
        OnAnyAdOpened.Raise();
    });
    const Delegate<> closed(this, [this] {
        IsAdPlaying = false;
        OnAnyAdClosed.Raise();
    });
    provider.OnAnyAdPlayedAction.Add(opened);
    provider.OnAnyInterstitialOpened.Add(opened);
    provider.OnAnyAdClosedAction.Add(closed);
    provider.OnAnyInterstitialClosed.Add(closed);
    provider.OnImpressionDataSuccess.Add(this,
                                         [this](const ImpressionData& data) { OnAdImpressionSuccess.Raise(data); });
    provider.OnRewardedVideoLoaded.Add(this, [this](int64_t time) { OnRewardedAdLoaded.Raise(time); });
}

// The one place that turns a missing provider into an exception; methods that go through it need
// no check of their own.
BaseAdManagerProvider& AdManager::Provider() const {
    if (!_provider)
        throw AdManagerNotInitialized();
    return *_provider;
}

// With MaxAdRequestRetries at 3, a Multiple request gets 3 retries and any other type gets 0. It
// reads _configuration unchecked; the callers evaluate Provider() first, which throws before this
// runs if there is no initialisation.
int AdManager::RetriesFor(RequestType type) const {
    return type == RequestType::Multiple ? _configuration->MaxAdRequestRetries : 0;
}

// Answers false before initialisation where most calls would throw, so it can be asked at any
// time.
bool AdManager::IsRewardedAdPlaying() const {
    return _provider && _provider->IsAnyRewardedAdPlaying();
}

void AdManager::RequestRewardedAd(const std::string& placementName, RequestType type, CancellationSource tokenSource,
                                  const Delegate<AdResponse>& onResponse) {
    const Shared<AdRequest> request = Provider().CreateRewardedAdRequest(onResponse, tokenSource, RetriesFor(type));
    // Filled in before the request is queued, since the provider's create call is not given the
    // placement.
    request->Placement = placementName;
    AdRequestManager::Instance().EnqueueRewardedAd(request);
}

void AdManager::RequestInterstitial(const std::string& placementName, RequestType type, CancellationSource tokenSource,
                                    const Delegate<AdResponse>& onResponse) {
    const Shared<AdRequest> request = Provider().CreateInterstitialAdRequest(onResponse, tokenSource, RetriesFor(type));
    request->Placement = placementName;
    AdRequestManager::Instance().EnqueueInterstitial(request);
}

Shared<AbstractRewardedAd> AdManager::CreateRewardedAd(const std::string& placementName,
                                                       Ref<IRewardedAdListener> listener) {
    Shared<AbstractRewardedAd> ad = Provider().CreateRewardedAd(placementName, listener);
    // Only a real ad replaces the entry; when the provider returns null, an earlier unplayed ad
    // stays ready.
    if (ad)
        _readyRewardedVideos[placementName] = ad;
    return ad;
}

Shared<AbstractInterstitial> AdManager::CreateInterstitial(const std::string& placementName,
                                                           Ref<IInterstitialListener> listener) {
    Shared<AbstractInterstitial> ad = Provider().CreateInterstitial(placementName, listener);
    if (ad)
        _readyInterstitials[placementName] = ad;
    return ad;
}

// Takes its own share of the ad, which keeps it alive when Forget drops the map's share.
bool AdManager::Play(Shared<AbstractRewardedAd> ad) {
    const bool played = Provider().Play(*ad);
    // Forgotten whether or not it played: after a refusal, too, the placement needs a new ad.
    Forget(_readyRewardedVideos, ad);
    return played;
}

// What the interstitial answers: one that refused to play is not reported as played.
bool AdManager::Play(Shared<AbstractInterstitial> ad) {
    const bool played = Provider().Play(*ad);
    Forget(_readyInterstitials, ad);
    return played;
}

bool AdManager::PlayLoadedRewardedVideo(const std::string& placementName) {
    if (!IsInitialized())
        throw AdManagerNotInitialized();
    // The readiness check has to come first, because Play dereferences the ad it is given.
    return HasRewardedVideoReady(placementName) && Play(_readyRewardedVideos[placementName]);
}

bool AdManager::PlayLoadedInterstitial(const std::string& placementName, Ref<IInterstitialListener> listener) {
    if (!IsInitialized())
        throw AdManagerNotInitialized();
    const Shared<AbstractInterstitial> ad = _readyInterstitials.ValueOr(placementName);
    // Without a listener argument the one from creation stays in place; the swap comes before Play
    // so that the new listener hears this showing.
    if (ad && listener)
        ad->SetListener(listener);
    return ad && Play(ad);
}

// The order of the two tests matters. Before initialisation the client check returns true and the
// || stops there, so the null _provider is never touched.
bool AdManager::IsRewardedAdCapped(const std::string& placementName) const {
    return IsPlacementClientCapped(AdUnit::RewardedAd, placementName) || _provider->IsRewardedAdCapped(placementName);
}

bool AdManager::IsInterstitialCapped(const std::string& placementName) const {
    return IsPlacementClientCapped(AdUnit::Interstitial, placementName) ||
           _provider->IsInterstitialCapped(placementName);
}

bool AdManager::IsPlacementClientCapped(AdUnit adUnit, const std::string& placementName) const {
    if (!IsInitialized())
        return true;
    // A configuration without a rule list caps nothing on the client side; the provider's own cap
    // still applies.
    const Ref<ClientCappingConditionalList> rules = _configuration->ClientCappingConditionalList;
    return rules && rules->IsPlacementCapped(adUnit, placementName);
}

void AdManager::SetUserConsent(bool consentGiven) {
    Provider().SetUserConsent(consentGiven);
}

void AdManager::ValidateIntegration() {
    Provider().ValidateIntegration();
}

// The callback has two timings. Without consent, or for a COPPA user, it runs inside this call,
// before the result is returned; otherwise it is posted to the main thread. A caller must have its
// state ready before calling.
AdManager::AdvertisingIdRequest AdManager::RequestAdvertisingIdentifierAsync(const AdvertisingIdCallback& callback) {
    if (!IsInitialized())
        throw AdManagerNotInitialized();
    if (!_userData.ConsentGiven() || _userData.IsCoppaUser()) {
        callback(AdSystemConstants::DefaultAdvertisingId, false, {});
        return {.WasRefused = true};
    }
    MainThread::Post([callback] { callback(Platform::MediationSdk::Current().AdvertisingId(), true, {}); });
    return {};
}

// Yields before looking at the token, so a cancellation made up to that point ends in an exception
// instead of the NotSupported answer.
Task<ATTrackingManagerAuthorizationStatus> AdManager::RequestATTrackingAuthorization(CancellationToken token) {
    co_await Yield();
    token.ThrowIfCancellationRequested();
    co_return ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationNotSupported;
}

} // namespace VORN::Ads
