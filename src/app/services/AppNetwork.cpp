/*
 * Sets up an HTTP client with a timeout and version headers, and passes on the status and changes
 * that a network check reports.
 */
#include "app/services/AppNetwork.h"

#include "platform/Application.h"

namespace VORN::Tarnox {

AppNetwork::AppNetwork() : HttpClient(New<Platform::HttpClient>()) {
    // Dividing by 1000.0 turns milliseconds into seconds and keeps the fraction: 1500 gives 1.5,
    // not 1.
    HttpClient->TimeoutSeconds = HttpClientTimeout / 1000.0;
    HttpClient->DefaultRequestHeaders.Set(ClientVersionHeader, Application::Version());
    HttpClient->DefaultRequestHeaders.Set("User-Agent",
                                          Format("{0}/{1}", Application::Identifier, Application::Version()));
}

void AppNetwork::Initialize() {
    // TODO(content): Initialize(New<NativeNetworkCheck>()), the adapter over the connectivity listener.
}

void AppNetwork::Initialize(Shared<AbstractNetworkCheck> check) {
    _check = std::move(check);
    // Subscribed before the check is initialized, so that a change raised during its start is
    // passed on too.
    _check->OnChanged.Add(this, [this](bool isAvailable) { OnChanged.Raise(isAvailable); });
    _check->Initialize(HttpClient, LogChannels::Engine("network_listener", LogLevel::Error));
}

NetworkStatus AppNetwork::CurrentNetworkStatus() const {
    // With no check set, the status is -1 cast to the enum, so callers must expect that value.
    return _check ? _check->CurrentNetworkStatus() : static_cast<NetworkStatus>(-1);
}

Task<bool> AppNetwork::ScheduleInternetConnectionCheck() const {
    return _check ? _check->ScheduleInternetConnectionCheck() : TaskFromResult(false);
}

} // namespace VORN::Tarnox
