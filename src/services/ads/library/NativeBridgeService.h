/*
 * Lets a service that polls for completion work with a plug-in that answers later through a
 * callback. Starting a request empties the stored answer and gives the request the host object's
 * name. The callback parses the JSON into that one slot, the completion test looks for a filled
 * slot, and the response is copied from it. As there is a single slot, an answer carries no sign
 * of which request it belongs to.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "services/ads/library/BaseService.h"
#include "services/ads/library/BaseServiceResponse.h"
#include "services/ads/library/NativeBridgeHelper.h"
#include "services/ads/library/NativeServiceRequest.h"
#include "services/ads/library/NativeServiceResponse.h"
#include "json/JsonApi.h"

namespace VORN::Ads {

/// Serves requests by way of a native plug-in that answers in JSON.
template <std::derived_from<NativeBridgeHelper> TBridge, std::derived_from<NativeServiceResponse> TResponse>
class NativeBridgeService : public BaseService<NativeServiceRequest<TResponse>, TResponse>, public Trackable {
public:
    static constexpr const char* ParseExceptionError = "Could not parse result";

    explicit NativeBridgeService(std::string bridgeObjectName) {
        const Ref<SceneObject> host = SceneObject::Create(std::move(bridgeObjectName));
        // The bridge lives on this object, so a scene change must not take it away.
        KeepAcrossScenes(*host);
        _bridge = host->AddComponent<TBridge>();
        _bridge->OnReceivedResponse.Add(this, &NativeBridgeService::OnReceivedResponseFromBridge);
    }

    TBridge& Bridge() const { return *_bridge; }

private:
    using Request = NativeServiceRequest<TResponse>;

    void OnStartRequest(Request& request) override {
        // Cleared before the call, since an old answer would complete the new request at once, and
        // clearing afterwards could drop an answer given during the call.
        _lastResponse = nullptr;
        request.Execute(_bridge->Name());
    }

    bool IsRequestCompleted(Request&) override { return _lastResponse != nullptr; }

    TResponse GenerateNewResponse(ResponseStatus status, int id) override {
        TResponse response = _lastResponse ? *_lastResponse : TResponse();
        // A parse failure overrides whatever status the caller passed.
        response.Status = response.Error == ParseExceptionError ? ResponseStatus::Cancel : status;
        response.Id = id;
        return response;
    }

    void OnReceivedResponseFromBridge(const std::string& json) {
        try {
            _lastResponse = New<TResponse>(*JsonApi::Deserialize<TResponse>(json));
        } catch (const std::exception& error) {
            // A failed parse still fills the slot, so the request completes instead of waiting on.
            _lastResponse = New<TResponse>();
            _lastResponse->Error = ParseExceptionError;
            this->Logger.ErrorFormat("NativeBridgeService OnReceivedResponseFromBridge exception: {0} {1}",
                                     ParseExceptionError, error.what());
        }
    }

    Ref<TBridge> _bridge;
    Shared<TResponse> _lastResponse;
};

} // namespace VORN::Ads
