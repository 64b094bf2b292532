#include "content/network/NetworkConnectionListener.h"

#include "content/network/HttpRequester.h"
#include "content/network/IHttpRequester.h"
#include "content/network/NCListenerSettings.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "foundation/settings/SettingsAttribute.h"
#include "platform/Application.h"

#include <iomanip>
#include <sstream>

namespace VORN::Network {

namespace {

/// Reads "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<DateTime> ParseHttpDate(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    std::tm time{};
    if (!(stream >> std::get_time(&time, "%a, %d %b %Y %H:%M:%S")))
        return std::nullopt;
    return DateTime::TryCreate(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                               time.tm_sec, DateTimeKind::Utc);
}

NetworkConnectionListener* instance = nullptr; // Not destroyed at exit: its tasks may still wait then.

} // namespace

NetworkConnectionListener& NetworkConnectionListener::Instance() {
    if (!instance) {
        instance = new NetworkConnectionListener;
        // A game that ends takes it along, so that the next one in this process starts from a new one.
        FrameLoop::DestroyAtShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

void NetworkConnectionListener::Initialize(Shared<IHttpRequester> requester, Log logger) {
    if (IsInitialized())
        throw InvalidOperationException("Already initialized");
    _logger = std::move(logger);
    _httpRequester = std::move(requester);
    _ncListenerSettings = Settings::Fetch<NCListenerSettings>();
    Application::PauseChanged.Add(this, [this](bool paused) { _serverTimeHelper.OnPauseChanged(paused); });
    Application::Quitting.Add(this, [this] { _cancellationTokenSource.Cancel(); });
    PollNetworkReachability();
}

Task<bool> NetworkConnectionListener::ScheduleInternetConnectionCheck(CancellationToken ct) {
    if (!IsInitialized())
        co_return false;
    const TaskSource<> done = _waiting.emplace_back();
    const auto registration = ct.Register([done] { done.TrySetCanceled(); });
    _nextInternetCheckTime = 0;
    if (_ncListenerSettings->UserRequestedCheckResetsSystem)
        _expBackOff = 1;
    CheckIfDue();
    co_await done.GetTask();
    co_return _isInternetAvailable;
}

Task<> NetworkConnectionListener::PollNetworkReachability() {
    for (;;) {
        CheckIfDue();
        co_await Delay(_ncListenerSettings->CheckInternetTaskDelayInSeconds, _cancellationTokenSource.Token());
    }
}

void NetworkConnectionListener::ReadNetworkStatus() {
    const auto status =
        Platform::HttpNetwork::IsOffline() ? NetworkStatus::NoConnection : NetworkStatus::ConnectedToWIFI;
    if (std::exchange(_networkStatus, status) == status)
        return;
    _nextInternetCheckTime = 0;
    Announce(&NetworkStatusChanged, status);
}

bool NetworkConnectionListener::ShouldCheckInternet() const {
    return !Application::IsPaused() && Time::RealTime() >= _nextInternetCheckTime;
}

void NetworkConnectionListener::CheckIfDue() {
    if (!_check.IsCompleted())
        return;
    ReadNetworkStatus();
    if (ShouldCheckInternet())
        _check = PerformInternetCheck();
}

Task<> NetworkConnectionListener::PerformInternetCheck() {
    const NCListenerSettings& settings = *_ncListenerSettings;
    bool online = co_await PerformNativeInternetCheck();
    if (!online && _isInternetAvailable) {
        co_await Delay(settings.Offline_SecondInternetCheckDelaySeconds, _cancellationTokenSource.Token());
        online = co_await PerformNativeInternetCheck();
    }

    float interval = settings.CheckIntervalInSeconds_NoConnection;
    if (online) {
        const float longest = settings.MaxCheckIntervalInSeconds_WithConnection;
        interval =
            std::min(settings.MinCheckIntervalInSeconds_WithConnection * static_cast<float>(_expBackOff), longest);
        _expBackOff += interval < longest;
    } else {
        _expBackOff = 1;
    }
    _nextInternetCheckTime = Time::RealTime() + interval;
    SetInternetAvailable(online);

    _check = {}; // Whoever resumes below may ask for another.
    for (const TaskSource<>& waiter : std::exchange(_waiting, {}))
        waiter.TrySetResult();
}

Task<bool> NetworkConnectionListener::PerformNativeInternetCheck() {
    if (_networkStatus == NetworkStatus::NoConnection)
        co_return false;
    const auto deadline = CancellationSource::Linked({_cancellationTokenSource.Token()});
    deadline.CancelAfter(_ncListenerSettings->PingTimeoutInSeconds);
    try {
        const auto response =
            co_await _httpRequester->Request({.Url = _ncListenerSettings->PingHost}, deadline.Token());
        if (response.IsSuccessStatusCode())
            _serverTimeHelper.UpdateServerTime(ParseHttpDate(response.Headers.Find("Date").value_or("")));
        co_return response.IsSuccessStatusCode();
    } catch (const std::exception&) {
        co_return false;
    }
}

void NetworkConnectionListener::SetInternetAvailable(bool available) {
    if (std::exchange(_isInternetAvailable, available) != available)
        Announce(&InternetAvailabilityChanged, available);
}

template <class T>
Task<> NetworkConnectionListener::Announce(const Event<T>* event, T value) {
    co_await Yield();
    _cancellationTokenSource.Token().ThrowIfCancellationRequested();
    try {
        event->Raise(value);
    } catch (...) {
        _logger.Exception(std::current_exception());
    }
}

VORN_ENUM(NetworkStatus, Invalid, NoConnection, ConnectedToWIFI, ConnectedToData);

} // namespace VORN::Network
