#include "content/device/AppNetwork.h"

#include "content/device/AbstractNetworkCheck.h"
#include "content/network/HttpRequester.h"
#include "content/network/NetworkConnectionListener.h"
#include "foundation/logging/LogChannels.h"
#include "platform/Application.h"
#include "records/AppCore.h"

#include <algorithm>
#include <cctype>

namespace VORN::Tarnox {

namespace {

/// Answers from the connectivity listener.
class NativeNetworkCheck final : public AbstractNetworkCheck {
public:
    void Initialize(Shared<Platform::HttpClient> httpClient, Log log) override {
        _status.Initialize(New<Network::HttpRequester>(log, httpClient), log);
        _status.InternetAvailabilityChanged.Add(this, &NativeNetworkCheck::NotifyChange);
    }
    bool IsAvailable() override {
        _wasEverAvailable |= _status.IsInternetAvailable();
        return _status.IsInternetAvailable();
    }
    bool WasEverAvailable() const override { return _wasEverAvailable; }
    NetworkStatus CurrentNetworkStatus() const override { return _status.CurrentNetworkStatus(); }
    DateTime ServerTime() const override { return _status.ServerTime(); }
    bool HasServerTime() const override { return _status.HasFetchedServerTime(); }
    Task<bool> ScheduleInternetConnectionCheck() override { return _status.ScheduleInternetConnectionCheck(); }

private:
    Network::NetworkConnectionListener& _status = Network::NetworkConnectionListener::Instance();
    bool _wasEverAvailable = false;
};

/// Whether `text` may stand as the name or the version of a product in a User-Agent header.
bool IsProductToken(std::string_view text) {
    constexpr std::string_view Punctuation = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || Punctuation.find(c) != std::string_view::npos;
    });
}

} // namespace

AppNetwork::AppNetwork() : HttpClient(New<Platform::HttpClient>()) {
    HttpClient->TimeoutSeconds = HttpClientTimeout / 1000.0;
    HttpClient->DefaultRequestHeaders.Set(ClientVersionHeader, Application::Version());
    // A version that is no token leaves the client without a product rather than with a header that servers refuse.
    if (IsProductToken(Application::Identifier) && IsProductToken(Application::Version())) {
        HttpClient->DefaultRequestHeaders.Set("User-Agent",
                                              Format("{0}/{1}", Application::Identifier, Application::Version()));
    }
}

void AppNetwork::Initialize() {
    // The listener pauses with the application, so it starts only once the life cycle is there to tell it.
    if (!AppCore::Instance().LifeCycle) {
        return;
    }
    Initialize(New<NativeNetworkCheck>());
}

void AppNetwork::Initialize(Shared<AbstractNetworkCheck> check) {
    _check = std::move(check);
    _check->OnChanged.Add(this, [this](bool isAvailable) { OnChanged.Raise(isAvailable); });
    _check->Initialize(HttpClient, LogChannels::Engine("network_listener", LogLevel::Error));
}

NetworkStatus AppNetwork::CurrentNetworkStatus() const {
    return _check ? _check->CurrentNetworkStatus() : NetworkStatus::Invalid;
}

Task<bool> AppNetwork::ScheduleInternetConnectionCheck() const {
    return _check ? _check->ScheduleInternetConnectionCheck() : TaskFromResult(false);
}

} // namespace VORN::Tarnox
