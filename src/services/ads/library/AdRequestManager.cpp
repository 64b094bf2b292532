/*
 * Routes ad requests to one service for rewarded ads and one for interstitials, and drives both
 * from a single component. `Init` has to run before anything is enqueued, because both service
 * pointers start out empty and an empty one makes the enqueue throw.
 */
#include "services/ads/library/AdRequestManager.h"

#include "core/Reflect.h"
#include "engine/scene/Scene.h"
#include "platform/Application.h"
#include "services/ads/library/AdRequest.h"
#include "services/ads/library/BaseAdService.h"
#include "services/ads/library/BaseInterstitialAdService.h"
#include "services/ads/library/BaseRewardedAdService.h"

namespace VORN::Ads {

namespace {

template <class Service>
Shared<BaseAdService> FindService(const Log& logger) {
    // A missing service is passed on as null here and only surfaces as an exception when a request
    // is enqueued.
    const Shared<BaseAdService> service = Utils::FindValidInstance<Service>(logger);
    if (service)
        service->Logger = logger;
    return service;
}

void Enqueue(const Shared<BaseAdService>& service, Shared<AdRequest> request) {
    if (!service)
        throw InvalidOperationException("There is no service for this kind of ad.");
    service->EnqueueRequest(std::move(request));
}
} // namespace

AdRequestManager& AdRequestManager::Instance() {
    static Ref<AdRequestManager> instance;
    // Tested on each call, so an empty reference leads to a new host object.
    if (!instance) {
        const Ref<SceneObject> host = SceneObject::Create("AdRequestManager");
        // Without this the host would belong to the current scene, and the queued requests would
        // go with it.
        KeepAcrossScenes(*host);
        instance = host->AddComponent<AdRequestManager>();
    }
    return *instance;
}

void AdRequestManager::OnCreate() {
    Application::PauseChanged.Add(this, [this](bool paused) { OnApplicationPauseEvent.Raise(paused); });
}

void AdRequestManager::Init(const Log& logger) {
    _rewardAdService = FindService<BaseRewardedAdService>(logger);
    _interstitialAdService = FindService<BaseInterstitialAdService>(logger);
}

void AdRequestManager::EnqueueRewardedAd(Shared<AdRequest> request) {
    Enqueue(_rewardAdService, std::move(request));
}

void AdRequestManager::EnqueueInterstitial(Shared<AdRequest> request) {
    Enqueue(_interstitialAdService, std::move(request));
}

void AdRequestManager::Update() {
    // The dispatcher runs ahead of the services, so an action queued by an answer in this frame
    // waits for a later one.
    Dispatcher.Update();
    if (_rewardAdService)
        _rewardAdService->Update();
    if (_interstitialAdService)
        _interstitialAdService->Update();
}

VORN_REFLECT(AdRequestManager, Component) {}

} // namespace VORN::Ads
